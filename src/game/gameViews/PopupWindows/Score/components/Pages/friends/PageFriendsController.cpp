/*
 * Fills the friends board from two sources: the server's pages through the model, then invitable
 * friends from the social network. onDataReceived() and checkLoadMore() decide when to move to the
 * second source, and askInvitableFriends() appends its answer to the same shared row store and
 * hands it to the view. Each invite row gets a callback that leads to friendCallBack(), which
 * takes the friend out of both the store and the view.
 */
#include "gameViews/PopupWindows/Score/components/Pages/friends/PageFriendsController.h"

#include <algorithm>

#include "gameViews/PopupWindows/Score/components/Pages/friends/PageFriendsModel.h"
#include "gameViews/PopupWindows/Score/components/Pages/friends/PageFriendsView.h"
#include "gameViews/PopupWindows/Score/components/List/ScorePlayerList.h"
#include "gameViews/PopupWindows/Score/components/Pages/base/PageView.h"
#include "utils/DebugTrace.h"
#include "utils/Facebook/FacebookConnect.h"
#include "utils/globals/MainServerVars.h"
#include "utils/globals/UserScoreInfo.h"

namespace zelvo {

std::shared_ptr<PageView> PageFriendsController::createViewInstance() { return std::make_shared<PageFriendsView>(); }

std::shared_ptr<PageModel> PageFriendsController::createModelInstance() { return std::make_shared<PageFriendsModel>(); }

void PageFriendsController::onDataReceived() {
    PageAllTimeController::onDataReceived();
    // With 7 rows the remainder is 7 and invitable friends are asked for at once; with 0 or 20 it
    // is 0 and the request is left to checkLoadMore().
    if (disposed()) return;
    // A page of fewer than 20 rows is the server's last.
    if (MainServerVars::scores().scoresFriends().size() % PAGE_SIZE != 0) askInvitableFriends();
}

void PageFriendsController::checkLoadMore() {
    if (!nearTheEnd()) return;
    if (model_->currentPage() != model_->totalPages()) model_->loadData();
    else askInvitableFriends();
}

void PageFriendsController::askInvitableFriends() {
    if (waiting_) return;
    // Without a Facebook connection the method returns before waiting_ is set, so a later scroll
    // can try again.
    auto* facebook = FacebookConnect::ofApplication();
    if (!facebook) return;
    // Set before the call, so an answer delivered during the call itself still leaves the flag
    // cleared.
    waiting_ = true;
    // The request may outlast the page, so the answer holds it weakly and does nothing once it is
    // gone or disposed.
    std::weak_ptr<PageController> weak = weak_from_this();
    facebook->getInvitableFriendsForScores(after_, [weak](const FBFriendsForScores::Page& page) {
        auto self = std::static_pointer_cast<PageFriendsController>(weak.lock());
        if (!self || self->disposed()) return;
        self->after_ = page.after.value_or("");
        auto& rows = MainServerVars::scores().scoresFriends();
        if (page.data) rows.insert(rows.end(), page.data->begin(), page.data->end());
        if (auto* view = self->pageView()) {
            std::weak_ptr<PageController> again = self;
            view->initListData(rows, self->model_->position(), self->model_->zelvo(), [again](const std::string& id) {
                auto page = std::static_pointer_cast<PageFriendsController>(again.lock());
                if (page && !page->disposed()) page->friendCallBack(id);
            });
        }
        // Cleared only after the view has its rows, so a scroll event raised while filling can't
        // start a second request.
        self->waiting_ = false;
        const auto& list = self->view_->list();
        DebugTrace::write("scores board: invitable friends " + std::to_string(page.data ? page.data->size() : 0) +
                          ", rows " + std::to_string(list ? list->rows().size() : 0));
    });
}

void PageFriendsController::friendCallBack(const std::string& id) {
    auto& rows = MainServerVars::scores().scoresFriends();
    // Removes every entry with this id, duplicates included; null rows and rows without a Facebook
    // id stay.
    rows.erase(std::remove_if(rows.begin(), rows.end(),
                              [&](const auto& row) { return row && row->facebookId() && *row->facebookId() == id; }),
               rows.end());
    if (auto* view = pageView()) view->removeFriend(id);
    const auto& list = view_->list();
    DebugTrace::write("scores board: invite row gone, rows " + std::to_string(list ? list->rows().size() : 0));
}

}  // namespace zelvo
