/*
 * Switches the stage cursor to a hand on roll-over and back on roll-out, remembering whether this
 * view set it.
 */
#include "gameViews/StageFriendList/components/player/PlayerView.h"

#include "platform/display/Stage.h"

namespace zelvo {

PlayerView::PlayerView() {
    onRollOverCallback([this](platform::display::TouchEvent&) { showCursor(true); });
    onRollOutCallback([this](platform::display::TouchEvent&) { showCursor(false); });
}

void PlayerView::showCursor(bool hand) {
    auto* s = stage();
    if (hand && handCursor_ && s) {
        s->cursor(platform::display::Cursor::Hand);
        cursorShown_ = true;
    } else if (cursorShown_) {
        // Reached only when this view set the hand, so a cursor set elsewhere is not reset.
        if (s) s->cursor(platform::display::Cursor::Auto);
        cursorShown_ = false;
    }
}

void PlayerView::dispose() {
    showCursor(false);
    TouchSprite::dispose();
}

}  // namespace zelvo
