/*
 * Lays out the bar's caps and tabs by fixed steps. The fifth tab, index 4, starts at 69 + 143 * 4
 * = 641 and ends at 784, where the right cap begins.
 */
#include "gameViews/PopupWindows/Score/components/Tabs/ScoreTabsView.h"

#include "utils/EmbdedGraphick/MainTextureUI.h"

namespace zelvo {

ScoreTabsView::ScoreTabsView() {
    left_ = MainTextureUI::createImgByName(MainTextureUI::SCORE_TABS_LEFT);
    if (left_) addChild(left_);
    right_ = MainTextureUI::createImgByName(MainTextureUI::SCORE_TABS_RIGHT);
    if (right_) {
        right_->x(RIGHT_CAP_X);
        addChild(right_);
    }
}

void ScoreTabsView::addTab(const std::shared_ptr<platform::display::DisplayObject>& tab, int index) {
    if (!tab) return;
    tab->x(FIRST_TAB_X + TAB_STEP * index);
    addChild(tab);
}

}  // namespace zelvo
