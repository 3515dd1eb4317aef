/*
 * Puts the panel and then the chakra grid directly on the page; the base createPanel is not used,
 * so the page has no row list.
 */
#include "gameViews/PopupWindows/Score/components/Pages/achievements/PageAchievementsView.h"

#include "gameViews/PopupWindows/Score/components/Achiev/Chakras.h"
#include "gameViews/PopupWindows/Score/components/Pages/ScoreScrollPanel.h"

namespace zelvo {

void PageAchievementsView::init() {
    panel_ = std::make_shared<ScoreScrollPanel>();
    panel_->initClass();
    addChild(panel_);
    chakras_ = std::make_shared<achiev::Chakras>();
    addChild(chakras_);
}

void PageAchievementsView::dispose() {
    chakras_.reset();
    PageView::dispose();
}

}  // namespace zelvo
