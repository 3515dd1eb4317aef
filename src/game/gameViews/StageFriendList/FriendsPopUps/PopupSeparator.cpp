/*
 * Shows a horizontal line as a shared picture, drawn through a callback when the picture is
 * needed.
 */
#include "gameViews/StageFriendList/FriendsPopUps/PopupSeparator.h"

#include <string>

#include "platform/canvas/DisplayNode.h"

namespace zelvo {

PopupSeparator::PopupSeparator(int length, std::uint32_t color) {
    // The key holds everything that changes the drawing; the defaults give "popup separator 180
    // 15913130". A new drawing parameter must join it, or different lines would share one picture.
    picture_.showShared(*this, "popup separator " + std::to_string(length) + " " + std::to_string(color), [&] {
        auto drawing = std::make_shared<platform::canvas::Shape>();
        auto& g = drawing->graphics();
        // On one pixel row with whole-pixel ends, as the vertical line.
        g.lineStyle(1, color, 1.0, true, platform::canvas::CapsStyle::Square);
        g.moveTo(0, 0);
        g.lineTo(length, 0);
        return std::shared_ptr<platform::canvas::DisplayNode>(drawing);
    });
    touchable(false);
}

void PopupSeparator::dispose() {
    picture_.clear();
    Sprite::dispose();
}

}  // namespace zelvo
