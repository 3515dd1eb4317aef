/*
 * Keeps the stack of open friend popups, from their opening to their disposal. Popups opened by id
 * and chain invitations both end in show(), which appends to popubs_; the list runs from back to
 * front and the layer's view holds the popup views in the same order. Opening, closing, activating
 * and repositioning all run drawUncovered(), which decides anew which popups are drawn.
 * Invitations are also counted, and that count has to change together with the list. When the last
 * popup closes, the scrolling texts come back.
 */
#include "gameViews/StageFriendList/FriendsPopUps/FriendsPopupController.h"

#include <algorithm>

#include "gameViews/StageFriendList/FriendsPopUps/FriendsPopupModel.h"
#include "gameViews/StageFriendList/FriendsPopUps/FriendsPopupView.h"
#include "gameViews/StageFriendList/FriendsPopUps/ProtoSimplePopupView.h"
#include "gameViews/StageFriendList/FriendsPopUps/WantToChain.h"
#include "gameViews/StageFriendList/FriendsPopUps/fFriendsPopup.h"
#include "storage/GameStorage.h"
#include "storage/chain/ChainStorage.h"
#include "storage/chain/IChain.h"
#include "storage/player/IPlayer.h"
#include "platform/core/Runtime.h"
#include "utils/DebugTrace.h"
#include "utils/WeakSelf.h"
#include "utils/wrappers/ScrollTextControls.h"

namespace zelvo {

using Popup = std::shared_ptr<ProtoSimplePopupController>;

FriendsPopupController::FriendsPopupController() : view_(std::make_shared<FriendsPopupView>()) {}

FriendsPopupController::~FriendsPopupController() = default;

void FriendsPopupController::initClass() {
    // The view from the constructor is kept, so a caller that has already placed it on the screen
    // still holds the right one.
    if (!view_) view_ = std::make_shared<FriendsPopupView>();
    model_ = std::make_shared<FriendsPopupModel>();
}

Popup FriendsPopupController::createPopub(const std::string& id, double x, double y, const platform::json::Json& values) {
    // A JSON null, which is also the default argument, becomes an empty std::any, so the popup can
    // test has_value() instead of unpacking a null.
    return open(id, x, y, values.is_null() ? std::any() : std::any(values));
}

Popup FriendsPopupController::createPopub(const std::string& id, double x, double y, const std::shared_ptr<IChain>& chain) {
    // The std::any holds exactly a shared_ptr<IChain>, and any_cast needs that same type. A null
    // chain still gives a non-empty std::any.
    return open(id, x, y, std::any(chain));
}

Popup FriendsPopupController::createPopub(const std::string& id, double x, double y, const std::shared_ptr<IPlayer>& player) {
    return open(id, x, y, std::any(player));
}

Popup FriendsPopupController::open(const std::string& id, double x, double y, std::any values) {
    auto popup = fFriendsPopup::createPopub(id);
    if (!popup) {
        DebugTrace::write("friend popup not registered: " + id);
        return nullptr;
    }
    // Initialisation comes before show(), because show() places and attaches only a view that
    // exists by then.
    popup->initClass(std::move(values));
    show(popup, x, y);
    ScrollTextControls::getInstance().hide();
    DebugTrace::write("friend popup opened: " + id);
    return popup;
}

void FriendsPopupController::show(const Popup& popup, double x, double y) {
    if (const auto& v = popup->view()) {
        v->x(x);
        v->y(y);
        if (view_) view_->addChild(v);
    }
    // A popup without a view is listed too, so it counts as open and must be closed like the
    // others.
    popubs_.push_back(popup);
    drawUncovered();
    // The opener fills the popup in (a player's block) after it opens: look again once it has.
    auto* rt = platform::core::Runtime::current();
    // One posted check serves all popups opened before it runs: ten opened in a row queue one. The
    // flag is cleared in the task, so the next opening can post again, and the weak pointer turns
    // the task into a no-op if the layer has been freed.
    if (rt && !recheckPosted_) {
        recheckPosted_ = true;
        std::weak_ptr<FriendsPopupController> weak = weakSelf(*this);
        rt->post([weak] {
            if (const auto self = weak.lock()) {
                self->recheckPosted_ = false;
                self->drawUncovered();
            }
        });
    }
}

void FriendsPopupController::drawUncovered() {
    // From the top down: a popup that lies wholly within one drawn above it is not drawn (a flood
    // of requests opens many at one row; drawing them all costs memory and time every frame).
    std::vector<platform::display::Rectangle> above;
    for (auto it = popubs_.rbegin(); it != popubs_.rend(); ++it) {
        const auto& v = (*it)->view();
        if (!v) continue;
        // Measured in the parent's coordinates, so that the boxes of different popups can be
        // compared.
        const auto box = v->getBounds(v->parent());
        // Edges may touch. With a 215 x 320 popup at (10, 10) on top, a 215 x 205 one at (10, 10)
        // is covered, since 225 <= 225 and 215 <= 330; at x = 11 its right edge is 226 and it is
        // drawn. A popup hidden only by two others together still counts as uncovered.
        const bool covered = std::any_of(above.begin(), above.end(), [&](const platform::display::Rectangle& a) {
            return box.x >= a.x && box.y >= a.y && box.x + box.width <= a.x + a.width &&
                   box.y + box.height <= a.y + a.height;
        });
        v->visible(!covered);
        // Hidden boxes can be left out: each lies within a box already in the list, so whatever it
        // covers, that box covers too.
        if (!covered) above.push_back(box);
    }
}

void FriendsPopupController::createWantToChainPopub(double x, double y, const std::shared_ptr<IPlayer>& player) {
    if (!player) return;
    // An invitation is of use only to a player without a chain, so it is dropped silently here, as
    // it is at the limit below.
    if (GameStorage::getInstance().chainStorage()->getChainWithOpponent()) return;
    if (counterWantToChain_ >= MAX_WANT_TO_CHAIN) return;
    auto popup = std::make_shared<WantToChain>();
    popup->initClass(std::any(player));
    show(popup, x, y);
    ++counterWantToChain_;
    DebugTrace::write(std::string("friend popup opened: ") + fFriendsPopup::WANTS_CHAIN);
}

// Pass a pointer of your own, not an element of popubs(): the erase shifts or destroys the
// elements, and the popup is still used after it.
void FriendsPopupController::dellPopub(const Popup& popup) {
    if (!popup) return;
    const auto at = std::find(popubs_.begin(), popubs_.end(), popup);
    if (at != popubs_.end()) {
        popubs_.erase(at);
        // The popup's type, not its id, decides whether the count goes down, and the count stops
        // at 0.
        if (std::dynamic_pointer_cast<WantToChain>(popup)) counterWantToChain_ = std::max(0, counterWantToChain_ - 1);
        if (popubs_.empty()) ScrollTextControls::getInstance().show();
        DebugTrace::write("friend popup closed");
    }
    popup->dispose();
    drawUncovered();
}

// Moves the popup to the end of the list and its view to the end of the layer, so that both orders
// stay equal. As with dellPopub(), the argument must not be an element of popubs(). A popup that
// is not open is ignored.
void FriendsPopupController::activate(const Popup& popup) {
    const auto at = std::find(popubs_.begin(), popubs_.end(), popup);
    if (at == popubs_.end()) return;
    popubs_.erase(at);
    popubs_.push_back(popup);
    if (const auto& v = popup->view(); v && view_) view_->addChild(v);
    drawUncovered();
}

void FriendsPopupController::reposition() {
    // A copy is walked, so the loop stays valid if a popup changes the list while it moves. Moving
    // can cover or uncover others, hence the new check afterwards.
    const auto open = popubs_;
    for (const auto& popup : open) popup->reposition();
    drawUncovered();
}

void FriendsPopupController::checkScrollTextHack() {
    if (popubs_.empty())
        ScrollTextControls::getInstance().show();
    else
        ScrollTextControls::getInstance().hide();
}

void FriendsPopupController::closeWantToChainWindow(std::int32_t id, const Popup& keep) {
    if (counterWantToChain_ == 0) return;
    // Closing changes the list: walk a copy, so that neighbours in the list all close.
    const auto open = popubs_;
    for (const auto& popup : open) {
        const auto invitation = std::dynamic_pointer_cast<WantToChain>(popup);
        if (!invitation || popup == keep) continue;
        // With id 7, each open invitation whose user_id() is 7 closes; with -1 the sender is not
        // looked at. dellPopub() lowers the count for each.
        if (id == -1 || invitation->user_id() == id) dellPopub(popup);
    }
}

void FriendsPopupController::dispose() {
    // The list is emptied before the popups are disposed, so a popup that looks into the layer
    // meanwhile finds nothing open and the loop is not disturbed. clear() is needed because a
    // moved-from vector has no guaranteed content.
    const auto open = std::move(popubs_);
    popubs_.clear();
    for (const auto& popup : open) popup->dispose();
    counterWantToChain_ = 0;
    if (!open.empty()) ScrollTextControls::getInstance().show();
    if (view_) {
        view_->removeFromParent();
        view_->dispose();
    }
}

}  // namespace zelvo
