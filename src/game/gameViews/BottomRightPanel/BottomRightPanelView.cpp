/*
 * Adds each button at its switch's x and the common y; a null button is ignored, and within a pair
 * the one added later lies on top.
 */
#include "gameViews/BottomRightPanel/BottomRightPanelView.h"

namespace zelvo {

void BottomRightPanelView::addMusicButton(const std::shared_ptr<platform::display::DisplayObject>& button) {
    place(button, MUSIC_X);
}

void BottomRightPanelView::addSoundButton(const std::shared_ptr<platform::display::DisplayObject>& button) {
    place(button, SOUND_X);
}

void BottomRightPanelView::place(const std::shared_ptr<platform::display::DisplayObject>& button, double x) {
    if (!button) return;
    addChild(button);
    button->x(x);
    button->y(BUTTONS_Y);
}

}  // namespace zelvo
