/*
 * Watches the current player's tournament and passes its changes on as events of its own. Setup
 * waits for the storage to have a player if there is none yet; after that, each tournament update
 * of the player runs `statusUpdate`, which reports a start or an end and puts listeners on a
 * running record. Updates that arrive before the resources are loaded collapse into one, handled
 * when `isLoadedResources` is called with true. Storage, player and records are held weakly.
 */
#include "utils/tournament/TournamentUtils.h"

#include <algorithm>
#include <stdexcept>

#include "storage/GameStorage.h"
#include "storage/player/IPlayer.h"
#include "storage/player/PlayerStorage.h"
#include "storage/player/PlayerVO.h"
#include "storage/tournament/TournamentVO.h"

namespace zelvo {

// Defined only in this source file, so code elsewhere cannot create one to pass to the
// constructor.
class TournamentUtils::SingletonEnforcer {};

TournamentUtils::TournamentUtils(const SingletonEnforcer* enforcer) {
    if (!enforcer) throw std::logic_error("TournamentUtils is a singleton class, use getInstance() instead");
}

TournamentUtils::~TournamentUtils() { forgetAll(); }

TournamentUtils& TournamentUtils::getInstance() {
    static const SingletonEnforcer enforcer;
    static TournamentUtils* hub = [] {
        // Kept for the whole run: views and records may still reach it while the program ends.
        static auto one = std::make_shared<TournamentUtils>(&enforcer);
        one->start();
        return one.get();
    }();
    return *hub;
}

// Gives null for a record whose round time has run out, so a non-null result had time left when
// asked.
std::shared_ptr<TournamentVO> TournamentUtils::CurrentTournament() const {
    const auto& player = GameStorage::getInstance().playerStorage()->current();
    auto tournament = player ? player->current_tournament() : nullptr;
    return tournament && tournament->left_time_round() > 0 ? tournament : nullptr;
}

void TournamentUtils::start() {
    const auto storage = GameStorage::getInstance().playerStorage();
    if (const auto& player = storage->current()) {
        setUp(player);
        return;
    }
    storage_ = storage;
    playerInit_ = storage->addEventListener(PlayerStorage::PLAYER_CURRENT_INIT, [this] {
        const auto storage = storage_.lock();
        if (!storage) return;
        // Works once: the listener goes before the setup, so a second init event cannot add a
        // second player listener.
        storage->removeEventListener(playerInit_);
        playerInit_ = 0;
        if (const auto& player = storage->current()) setUp(player);
    });
}

void TournamentUtils::setUp(const std::shared_ptr<IPlayer>& player) {
    player_ = player;
    const auto& record = player->current_tournament();
    // A tournament already under way is reported now, without waiting for the next update event.
    // If none is running, setup sends no end event.
    if (record && record->left_time_round() > 0) statusUpdate();
    playerTournament_ = player->addEventListener(PlayerVO::PLAYER_UPDATED_TOURNAMENT, [this] { statusUpdate(); });
}

void TournamentUtils::isLoadedResources(bool loaded) {
    isLoadedResources_ = loaded;
    if (!pending_) return;
    // Cleared before the call because `statusUpdate` sets it again when `loaded` is false; the
    // other way round, the waiting update would be lost.
    pending_ = false;
    statusUpdate();
}

void TournamentUtils::statusUpdate() {
    if (!isLoadedResources_) {
        pending_ = true;
        return;
    }
    const auto player = player_.lock();
    const auto record = player ? player->current_tournament() : nullptr;
    if (record && record->left_time_round() > 0) {
        // The record is followed before the start event goes out. Further updates during the same
        // tournament send the event again but add no listeners.
        follow(record);
        dispatchEventWith(TOURNAMENT_STARTED, false, record);
    } else {
        dispatchEventWith(TOURNAMENT_ENDED, false, record);
    }
}

void TournamentUtils::follow(const std::shared_ptr<TournamentVO>& record) {
    // Without this test, each update would add another set of listeners and every jackpot change
    // would be relayed several times.
    const bool known = std::any_of(followed_.begin(), followed_.end(),
                                   [&](const Followed& f) { return f.record.lock() == record; });
    if (known) return;
    Followed entry{record, {}};
    TournamentVO* raw = record.get();
    for (const char* relayed : {TournamentVO::CHANGE_SILVER_JACKPOT, TournamentVO::CHANGE_ZELVO_JACKPOT}) {
        entry.ids.push_back(record->addEventListener(relayed, [this, relayed](platform::core::Event& e) {
            dispatchEventWith(relayed, false, e.data());
        }));
    }
    // The record stores this listener, so a strong pointer captured in it would keep the record
    // alive through itself.
    std::weak_ptr<TournamentVO> weak = record;
    entry.ids.push_back(record->addEventListener(TournamentVO::ROUND_ENDED, [this, raw, weak] {
        unfollow(raw);
        dispatchEventWith(TOURNAMENT_ROUND_ENDED, false, weak.lock());
    }));
    followed_.push_back(std::move(entry));
}

void TournamentUtils::unfollow(const TournamentVO* record) {
    const auto found = std::find_if(followed_.begin(), followed_.end(), [&](const Followed& f) {
        const auto held = f.record.lock();
        return held.get() == record;
    });
    if (found == followed_.end()) return;
    if (const auto held = found->record.lock())
        for (const auto id : found->ids) held->removeEventListener(id);
    followed_.erase(found);
}

// Reports the end at once, without waiting for resources, and only for a record whose time is up;
// with no record it sends nothing, unlike `statusUpdate`.
void TournamentUtils::manualStopTournamentAfterRestore() {
    const auto& player = GameStorage::getInstance().playerStorage()->current();
    const auto record = player ? player->current_tournament() : nullptr;
    if (record && record->left_time_round() <= 0) dispatchEventWith(TOURNAMENT_ENDED, false, record);
}

// The listeners capture `this`, so they must go before the object does. Ids return to 0, meaning
// no listener, which makes a second call do nothing.
void TournamentUtils::forgetAll() {
    for (const auto& entry : followed_)
        if (const auto held = entry.record.lock())
            for (const auto id : entry.ids) held->removeEventListener(id);
    followed_.clear();
    if (const auto player = player_.lock(); player && playerTournament_) player->removeEventListener(playerTournament_);
    playerTournament_ = 0;
    player_.reset();
    if (const auto storage = storage_.lock(); storage && playerInit_) storage->removeEventListener(playerInit_);
    playerInit_ = 0;
    storage_.reset();
}

void TournamentUtils::reset() {
    // Old listeners go first so that `start` does not double them. Both flags are cleared before
    // it too, as `start` may find a running tournament and mark it pending.
    forgetAll();
    isLoadedResources_ = false;
    pending_ = false;
    start();
}

}  // namespace zelvo
