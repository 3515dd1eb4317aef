#pragma once

#include <memory>

#include "platform/display/Image.h"
#include "platform/display/Sprite.h"

namespace zelvo {

// The leaderboard's tab bar: the left cap, the five tabs from x 69, 143 px apart, and the right
// cap after the last.
class ScoreTabsView : public platform::display::Sprite {
public:
    static constexpr double FIRST_TAB_X = 69;
    static constexpr double TAB_STEP = 143;
    static constexpr double RIGHT_CAP_X = FIRST_TAB_X + TAB_STEP * 5;

    ScoreTabsView();
    // Puts a tab at its place (index 0 to 4).
    void addTab(const std::shared_ptr<platform::display::DisplayObject>& tab, int index);

private:
    std::shared_ptr<platform::display::Image> left_;
    std::shared_ptr<platform::display::Image> right_;
};

}  // namespace zelvo
