/*
 * Swaps the panel's tab view, detaching the previous one first; null just removes it.
 */
#include "gameViews/StageFriendList/StageFreandsView.h"

namespace zelvo {

void StageFreandsView::addFreandsOrStrangers(const std::shared_ptr<platform::display::DisplayObject>& tabs) {
    if (tabs_) tabs_->removeFromParent();
    tabs_ = tabs;
    if (tabs_) addChildAt(tabs_, 0);
}

}  // namespace zelvo
