/*
 * Lays out a ranked board and keeps the pinned own row in step with the list. init builds the
 * parts, initListData refills them after each answer, and both that and scrolling end in pinRule.
 * pinRule draws the visible band, switches the pinned row and dispatches ON_SCROLL, so listeners
 * also hear it when only the content changed.
 */
#include "gameViews/PopupWindows/Score/components/Pages/all/PageAllTimeView.h"

#include <cmath>

#include "gameViews/PopupWindows/Score/components/List/Footer.h"
#include "gameViews/PopupWindows/Score/components/List/ScoreSelfInList.h"
#include "gameViews/PopupWindows/Score/components/List/ScoreSelfOutsideList.h"
#include "gameViews/PopupWindows/Score/components/Pages/ScoreScrollPanel.h"
#include "ui/components/loading/ZelvoLoading.h"
#include "utils/DebugTrace.h"
#include "utils/globals/UserScoreInfo.h"

namespace zelvo {

std::string PageAllTimeView::footerLabel() const { return "Zelvo points"; }

void PageAllTimeView::init(std::int32_t position, std::int32_t zelvo) {
    createPanel();
    // Where a derived board returns false, self_ stays null and the code below skips the pinned
    // row.
    if (hasPinnedRow()) {
        auto self = std::make_shared<UserScoreInfo>();
        self->createSelf();
        self_ = std::make_shared<ScoreSelfOutsideList>();
        self_->initClass(self, position);
        self_->y(SELF_Y);
        self_->zelvoPoints(zelvo);
        self_->numberPosition(position);
        addChild(self_);
    }
    footer_ = std::make_shared<scorelist::Footer>();
    footer_->labelZelvoPoints(footerLabel());
    footer_->initClass();
    footer_->y(FOOTER_Y);
    addChild(footer_);
    if (showsSpinner()) {
        spinner_ = std::make_shared<ZelvoLoading>();
        spinner_->x(SPINNER_X);
        spinner_->y(SPINNER_Y);
        addChild(spinner_);
        spinner_->start();
    }
}

void PageAllTimeView::initListData(const ScorePlayerList::Records& items, std::int32_t position, std::int32_t zelvo,
                                   ScoreUserPrototipe::CallBack friendCallBack) {
    // list_ and panel_ exist only between init and dispose; data outside that span is dropped.
    if (!list_ || !panel_) return;
    // The list is hidden while its rows are replaced and shown again once the layout is settled.
    list_->visible(false);
    list_->createFriends(items, std::move(friendCallBack));
    if (self_) {
        self_->numberPosition(position);
        self_->zelvoPoints(zelvo);
    }
    // Runs before pinRule, which reads the scroll position and must see the one that fits the new
    // content.
    panel_->readjustLayout();
    // Only the first answer finds a spinner; later calls return at once.
    removeSpinner();
    list_->visible(true);
    pinRule();
}

void PageAllTimeView::pinRule() {
    if (panel_ && list_) {
        const double top = panel_->verticalScrollPosition();
        // The band is in list coordinates: scrolled to 100 with a 400 px view port, it runs from
        // 100 to 500.
        list_->showBand(top, top + panel_->viewPortHeight());
    }
    if (self_ && panel_ && list_) {
        const double bottom = panel_->verticalScrollPosition() + panel_->viewPortHeight();
        const auto& own = list_->selfInList();
        // With bottom at 500, an own row at y 480 hides the pinned one, while one at 500 is still
        // out of view and keeps it. A list without an own row also keeps it pinned.
        const bool pinned = !(own && bottom > own->y());
        if (pinned) showBlockSelf();
        else hideBlockSelf();
        // The flag only limits the trace to real changes; the visibility above is set on every
        // call.
        if (pinned != pinnedShown_) {
            pinnedShown_ = pinned;
            DebugTrace::write(std::string("scores board: own row ") + (pinned ? "pinned" : "in view in the list"));
        }
    }
    dispatchEventWith(ON_SCROLL);
}

void PageAllTimeView::removeFriend(const std::string& id) {
    if (!list_) return;
    list_->removeFriend(id);
    // The list has just become shorter, so the scroll range is renewed before pinRule reads the
    // position.
    if (panel_) panel_->readjustLayout();
    pinRule();
}

int PageAllTimeView::verticalScrollPosition() {
    // Rounds to whole pixels, as the maximum below does, so callers compare like with like.
    return panel_ ? static_cast<int>(std::lround(panel_->verticalScrollPosition())) : 0;
}

int PageAllTimeView::maxVerticalScrollPosition() {
    return panel_ ? static_cast<int>(std::lround(panel_->maxVerticalScrollPosition())) : 0;
}

void PageAllTimeView::showBlockSelf() {
    if (!self_) return;
    self_->visible(true);
    self_->alpha(1);
}

void PageAllTimeView::hideBlockSelf() {
    if (!self_) return;
    self_->visible(false);
    self_->alpha(0);
}

void PageAllTimeView::removeSpinner() {
    if (!spinner_) return;
    spinner_->removeFromParent();
    spinner_->dispose();
    spinner_.reset();
}

void PageAllTimeView::dispose() {
    // The spinner is taken off and disposed here, if no answer has done so already.
    removeSpinner();
    self_.reset();
    footer_.reset();
    PageView::dispose();
}

}  // namespace zelvo
