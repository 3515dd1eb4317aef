/*
 * Runs the congratulations window: it keeps the win record it was opened with, shares the win on
 * request and adds the winnings to the player's balances on closing. `initModel` stores the record
 * that `share` and `credit` later read. The OK and SHARE events both end in `close`, which credits
 * before it hands over to the base, so the amounts are added whichever button is used.
 */
#include "gameViews/tournament/windows/CRoundCongratulations.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "gameViews/GameMain.h"
#include "gameViews/GameModel.h"
#include "gameViews/tournament/windows/MRoundCongratulations.h"
#include "gameViews/tournament/windows/VRoundCongratulations.h"
#include "storage/GameStorage.h"
#include "storage/player/IPlayer.h"
#include "storage/player/IPlayerResources.h"
#include "storage/player/PlayerStorage.h"
#include "utils/DebugTrace.h"
#include "utils/sharing/SharePost.h"
#include "utils/sharing/SharingObject.h"
#include "utils/sharing/SharingObjectManager.h"

namespace zelvo {

namespace pj = platform::json;

std::shared_ptr<ProtoPopupView> CRoundCongratulations::createView() { return std::make_shared<VRoundCongratulations>(); }

std::shared_ptr<BaseWindowModel> CRoundCongratulations::createModel() { return std::make_shared<MRoundCongratulations>(); }

void CRoundCongratulations::initModel(const std::any& data) {
    // The pointer form of `any_cast` gives null for another type instead of throwing; `data_` then
    // stays an empty object and the ids below fall back to 0.
    if (const auto* record = std::any_cast<pj::Json>(&data); record && record->is_object()) data_ = *record;
    tournamentId_ = pj::readInt(data_, "tournament_id", 0);
    position_ = pj::readInt(data_, "position", 0);
    BaseWindowController::initModel(data);
}

void CRoundCongratulations::setupEvents() {
    BaseWindowController::setupEvents();
    if (!mView) return;
    auto weak = weakAs<CRoundCongratulations>();
    okListener_ = mView->addEventListener(VRoundCongratulations::EVENT_ACTION_OK, [weak] {
        if (const auto self = weak.lock(); self && !self->disposed()) self->close();
    });
    shareListener_ = mView->addEventListener(VRoundCongratulations::EVENT_ACTION_SHARE, [weak] {
        const auto self = weak.lock();
        if (!self || self->disposed()) return;
        // Sharing runs while the window is still open; `close` then credits and ends it.
        self->share();
        self->close();
    });
}

void CRoundCongratulations::removeEvents() {
    if (mView && okListener_) mView->removeEventListener(okListener_);
    if (mView && shareListener_) mView->removeEventListener(shareListener_);
    okListener_ = shareListener_ = 0;
    BaseWindowController::removeEvents();
}

void CRoundCongratulations::share() {
    // A guest shares the post "tournament"; a record given without a stored post makes one.
    std::shared_ptr<SharingObject> post;
    if (const pj::Json* sharing = pj::find(data_, "sharing_data"); sharing && sharing->is_object()) {
        post = SharingObjectManager::getInstance().getSharingObject(SharingObjectManager::TOURNAMENT, *sharing);
    }
    // Tournament 12 won at position 1 gives "objects/tournament-win/12/1".
    const std::string path = "objects/tournament-win/" + std::to_string(tournamentId_) + "/" + std::to_string(position_);
    SharePost::share(SharePost::objectUrl(path), "jackpot", "win", post);
}

void CRoundCongratulations::credit() {
    if (credited_) return;
    // `close` can be called more than once before the window is disposed; the flag keeps the
    // winnings from being added again.
    credited_ = true;
    const auto& player = GameStorage::getInstance().playerStorage()->current();
    const auto resources = player ? player->resources() : nullptr;
    if (!resources) return;
    const auto& model = GameMain::main()->model();
    // Whole amounts as the record rules read them; a sum that leaves 32 bits stops at its edge.
    const auto added = [](std::int32_t balance, std::int32_t amount) {
        // The sum is taken in 64 bits because a 32-bit one could overflow before it is clamped: a
        // balance of 2147483600 plus 100 is 2147483700, which is stored as 2147483647.
        const std::int64_t sum = std::int64_t{balance} + amount;
        return static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, std::numeric_limits<std::int32_t>::min(),
                                                                  std::numeric_limits<std::int32_t>::max()));
    };
    // A record without this key leaves the balance untouched and announces no change; silver below
    // follows the same rule.
    if (pj::isSet(data_, "zelvo")) {
        resources->zelvo(added(resources->zelvo(), pj::readInt(data_, "zelvo", 0)));
        // Called after the balance is written, so whatever reads it in response finds the new
        // amount.
        if (model) model->changeZelvo();
    }
    if (pj::isSet(data_, "silver")) {
        resources->silver(added(resources->silver(), pj::readInt(data_, "silver", 0)));
        if (model) model->changeSilver();
    }
    DebugTrace::write("tournament win credited: zelvo " + std::to_string(resources->zelvo()) + ", silver " +
                      std::to_string(resources->silver()));
}

void CRoundCongratulations::close() {
    // A disposed window must neither credit nor close again.
    if (disposed()) return;
    credit();
    BaseWindowController::close();
}

}  // namespace zelvo
