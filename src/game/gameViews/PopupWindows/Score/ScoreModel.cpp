/*
 * Switches the leaderboard between its pages and turns close events into hide(). The model keeps
 * pages alive while they are out of the view, so a switch only detaches and re-attaches their
 * views. hide() runs through the base close() to the controller's close function. Callbacks given
 * to the tabs, the button and the friends page hold this model weakly, so they do not keep it
 * alive.
 */
#include "gameViews/PopupWindows/Score/ScoreModel.h"

#include "gameViews/PopupWindows/ProtoPopup/ProtoPopupView.h"
#include "gameViews/PopupWindows/Score/components/Pages/base/PageController.h"
#include "gameViews/PopupWindows/Score/components/Pages/base/PageView.h"
#include "gameViews/PopupWindows/Score/components/Tabs/ScoreStates.h"
#include "gameViews/PopupWindows/Score/components/Tabs/ScoreTabsController.h"
#include "ui/components/buttons/WindowCloseBigButton.h"
#include "utils/DebugTrace.h"
#include "utils/Facebook/events/ScoresEvents.h"
#include "utils/WeakSelf.h"

namespace zelvo {

void ScoreModel::afterShow() {
    if (!afterShowCB_) return;
    // Moved out before the call, so the content is built once even if the popup is shown again.
    auto fn = std::move(afterShowCB_);
    afterShowCB_ = nullptr;
    fn();
}

void ScoreModel::addButtonClose(const std::shared_ptr<WindowCloseBigButton>& button) {
    closeButton_ = button;
    if (!closeButton_) return;
    const auto weak = weakSelf(*this);
    closeListener_ = closeButton_->addEventListener(BaseButton::TRIGGERED, [weak] {
        if (auto self = weak.lock()) self->hide();
    });
}

void ScoreModel::addScoreTabsController(const std::shared_ptr<ScoreTabsController>& tabs) {
    if (!tabs) return;
    const auto weak = weakSelf(*this);
    tabs->tabsClick([weak](const std::string& value) {
        if (auto self = weak.lock()) self->tabsClick(value);
    });
}

void ScoreModel::addPageFriends(const std::shared_ptr<PageController>& page) {
    friends_ = page;
    if (!page || !page->view()) return;
    const auto weak = weakSelf(*this);
    // The friends page can close the whole popup by dispatching this event on its own view.
    friendsCloseListener_ = page->view()->addEventListener("close", [weak] {
        if (auto self = weak.lock()) self->hide();
    });
}

std::vector<std::shared_ptr<PageController>> ScoreModel::pages() const {
    return {allTime_, achievements_, daily_, friends_, weekly_};
}

std::shared_ptr<PageController> ScoreModel::pageOf(const std::string& value) const {
    if (value == ScoreStates::sDaily) return daily_;
    if (value == ScoreStates::sWeekly) return weekly_;
    if (value == ScoreStates::sAllTime) return allTime_;
    if (value == ScoreStates::sFriends) return friends_;
    if (value == ScoreStates::sAcheivements) return achievements_;
    return nullptr;
}

namespace {
// Other values fall through to the achievements action; tabsClick() has already returned for a
// value without a page, so an unknown tab does not get here.
const char* actionOf(const std::string& value) {
    if (value == ScoreStates::sDaily) return ScoresEvents::DAILY;
    if (value == ScoreStates::sWeekly) return ScoresEvents::WEEKLY;
    if (value == ScoreStates::sAllTime) return ScoresEvents::ALL;
    if (value == ScoreStates::sFriends) return ScoresEvents::FRIENDS;
    return ScoresEvents::ACHIEVEMENTS;
}
}  // namespace

void ScoreModel::tabsClick(const std::string& value) {
    for (const auto& page : pages()) {
        if (!page || !page->view()) continue;
        auto& view = *page->view();
        // The place is saved before removal and as an int, so a fraction is lost: 12.7 comes back
        // as 12. Pages already out save the same place again.
        view.oldX(static_cast<int>(view.x()));
        view.oldY(static_cast<int>(view.y()));
        view.removeFromParent();
    }
    const auto page = pageOf(value);
    if (!page || !page->view() || !mView) return;
    auto view = page->view();
    view->x(view->oldX());
    view->y(view->oldY());
    mView->addChild(view);
    DebugTrace::write("scores board: tab " + value);
    // Called on every switch, even to the tab already shown.
    page->load();
    ScoresEvents event;
    event.setAction(actionOf(value));
    event.exec();
}

void ScoreModel::dispose() {
    if (closeButton_ && closeListener_) closeButton_->removeEventListener(closeListener_);
    // The view is tested again because the controller disposes the pages before this model.
    if (friends_ && friends_->view() && friendsCloseListener_) friends_->view()->removeEventListener(friendsCloseListener_);
    closeListener_ = friendsCloseListener_ = 0;
    afterShowCB_ = nullptr;
    closeButton_.reset();
    allTime_.reset();
    achievements_.reset();
    daily_.reset();
    friends_.reset();
    weekly_.reset();
    ProtoPopupModel::dispose();
}

}  // namespace zelvo
