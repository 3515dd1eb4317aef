#pragma once

#include <memory>

#include "gameViews/PopupWindows/ProtoPopup/ProtoPopupView.h"
#include "platform/display/Image.h"

namespace zelvo {

class BigGoldButton;
class cButton;

// The purchase congratulation's window: places the pieces its controller makes on the 317 by 342
// background: the close button in the top right corner, the header picture stretched to 250 by
// 40 and centred, the one button at the bottom.
class BuyCongratulationView : public ProtoPopupView {
public:
    static constexpr double HEADER_WIDTH = 250;
    static constexpr double HEADER_HEIGHT = 40;
    static constexpr double HEADER_Y = 30;
    static constexpr double BUTTON_Y = 250;

    void addBack(const std::shared_ptr<platform::display::Image>& back);
    void addButtonClose(const std::shared_ptr<cButton>& button);
    void addHeader(const std::shared_ptr<platform::display::Image>& header);
    void addButton(const std::shared_ptr<BigGoldButton>& button);

    // The width the pieces are centred on: the background's, or the window's without one.
    double windowWidth() const;

    const std::shared_ptr<platform::display::Image>& back() const { return back_; }
    const std::shared_ptr<platform::display::Image>& header() const { return header_; }

    void dispose() override;

private:
    std::shared_ptr<platform::display::Image> back_;
    std::shared_ptr<platform::display::Image> header_;
};

}  // namespace zelvo
