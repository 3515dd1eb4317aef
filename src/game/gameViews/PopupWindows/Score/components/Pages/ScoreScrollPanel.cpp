/*
 * Sets the interaction mode and bar factory on each ADDED_TO_STAGE; the listener may capture this
 * because the panel itself dispatches the event.
 */
#include "gameViews/PopupWindows/Score/components/Pages/ScoreScrollPanel.h"

#include "ui/components/list/ScoreScrollBar.h"

namespace zelvo {

ScoreScrollPanel::ScoreScrollPanel() {
    addEventListener(ADDED_TO_STAGE, [this] { skinningScroll(); });
}

void ScoreScrollPanel::skinningScroll() {
    interactionMode(platform::controls::ScrollInteractionMode::TouchAndScrollBars);
    verticalScrollBarFactory(ScoreScrollBar::factory());
}

}  // namespace zelvo
