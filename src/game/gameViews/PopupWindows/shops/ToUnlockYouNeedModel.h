#pragma once

#include <memory>

#include "gameViews/PopupWindows/ProtoPopup/ProtoPopupModel.h"
#include "platform/display/Point.h"

namespace zelvo {

class AnimatedButton;

// The to-unlock bubble's model: a bubble of 210 by 210 whose centre lies on its point (whole
// numbers, the fraction cut), in the store window's coordinates. Placing it again keeps that rule.
class ToUnlockYouNeedModel : public ProtoPopupModel {
public:
    static constexpr int WINDOW_WIDTH = 210;
    static constexpr int WINDOW_HEIGHT = 210;

    ToUnlockYouNeedModel();

    void point(const platform::display::Point& value);
    int pointX() const { return pointX_; }
    int pointY() const { return pointY_; }

    // The button's click closes the bubble.
    void addButtonClose(AnimatedButton& button);

    void reposition() override;

protected:
    void addAlpha() override;

private:
    void placeOnPoint();

    int pointX_ = 0;
    int pointY_ = 0;
};

}  // namespace zelvo
