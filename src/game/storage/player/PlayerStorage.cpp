/*
 * Keeps the known players in two structures that must stay in step: a list for order and paging,
 * and an index by id for lookup. Additions pass through registerPlayer, which settles the id,
 * rejects duplicates and starts relaying the player's status events; remove undoes those steps.
 * The current player is held separately and does not enter the list here.
 */
#include "storage/player/PlayerStorage.h"

#include <algorithm>

#include "storage/player/PlayerVO.h"
#include "storage/vo/IgnoredRecord.h"

namespace zelvo {

namespace {

// Writes out only for a known key; the result tells whether the key was known.
bool property(const IPlayer& player, const std::string& key, bool& out) {
    if (key == "isFriend") out = player.isFriend();
    else if (key == "inGame") out = player.inGame();
    else if (key == "inChain") out = player.inChain();
    else if (key == "isOnline") out = player.isOnline();
    else return false;
    return true;
}

bool matches(const IPlayer& player, const PlayerStorage::Filters& filters) {
    for (const auto& [key, value] : filters) {
        bool actual = false;
        // The filters are joined by "and", and an unknown key rejects the player. An empty filter
        // list accepts everyone.
        if (!property(player, key, actual) || actual != value) return false;
    }
    return true;
}

}  // namespace

PlayerStorage::~PlayerStorage() {
    // The relay listeners capture this storage, and a player may outlive it through other shared
    // pointers, so they must be detached here.
    for (const auto& player : list_) stopRelaying(player);
}

void PlayerStorage::createCurrentPlayer(const platform::json::Json& record) {
    if (!record.is_object()) {
        // A login answer without a user record must not cost the player already known.
        logIgnoredRecord("login answer without a user record", record);
        // Without an earlier player an empty one is created, so the event below carries a player
        // in each case.
        if (!current_) current_ = std::make_shared<PlayerVO>();
    } else if (current_) {
        // Updating in place keeps the pointers and listeners that others hold on the current
        // player valid.
        current_->updateFromServer(record);
    } else {
        current_ = makeParsed<PlayerVO>(record);
    }
    dispatchEventWith(PLAYER_CURRENT_INIT, false, current_);
}

int PlayerStorage::isGuest() const {
    if (!current_) return -1;
    return current_->facebook_id().empty() ? 1 : 0;
}

PlayerStorage::PlayerPtr PlayerStorage::add(const PlayerPtr& player) {
    if (!player) return nullptr;
    PlayerPtr registered = registerPlayer(player);
    // The event also goes out when the id was already known, and then carries the player
    // registered earlier.
    dispatchEventWith(registered->isFriend() ? FRIENDS_ADDED : STRANGER_ADDED, false, PlayerList{registered});
    return registered;
}

PlayerStorage::PlayerPtr PlayerStorage::add(const platform::json::Json& record) {
    if (!record.is_object()) {
        logIgnoredRecord("player is no record", record);
        return nullptr;
    }
    return add(PlayerPtr(makeParsed<PlayerVO>(record)));
}

void PlayerStorage::batchAdd(const PlayerList& players) {
    PlayerList added;
    for (const auto& player : players) {
        // Because each accepted player is indexed at once, a second entry with the same id in this
        // batch is skipped too.
        if (!player || index_.count(player->id())) continue;
        added.push_back(registerPlayer(player));
    }
    announceAdded(added);
}

void PlayerStorage::announceAdded(const PlayerList& players) {
    if (players.empty()) return;
    // The last player's kind names the event for the whole list, which is why a batch must hold
    // one kind only.
    dispatchEventWith(players.back()->isFriend() ? FRIENDS_ADDED : STRANGER_ADDED, false, players);
}

PlayerStorage::PlayerPtr PlayerStorage::registerPlayer(const PlayerPtr& player) {
    if (!player->inGame()) {
        ++invitableCounter_;
        // The new id is set before the lookup and the insertion, so that the index key matches it:
        // the first such player gets -1, the second -2.
        player->id(-invitableCounter_);
    }
    if (auto it = index_.find(player->id()); it != index_.end()) return it->second;
    list_.push_back(player);
    index_[player->id()] = player;
    relay(player);
    return player;
}

void PlayerStorage::relay(const PlayerPtr& player) {
    // The player owns the listener; a shared pointer captured in it would make the player keep
    // itself alive.
    std::weak_ptr<IPlayer> weak = player;
    auto again = [this, weak] {
        if (auto p = weak.lock()) dispatchEventWith(PLAYER_UPDATE_ONLINE_STATUS, false, p);
    };
    Relay& r = relays_[player.get()];
    // Both listener ids are kept so that stopRelaying can detach exactly these two. Online and
    // chain changes go out as one event, since both storage constants have the same text.
    r.online = player->addEventListener(PlayerVO::PLAYER_ONLINE_STATUS, again);
    r.chain = player->addEventListener(PlayerVO::PLAYER_CHAIN_STATUS, again);
}

void PlayerStorage::stopRelaying(const PlayerPtr& player) {
    auto it = relays_.find(player.get());
    if (it == relays_.end()) return;
    player->removeEventListener(PlayerVO::PLAYER_ONLINE_STATUS, it->second.online);
    player->removeEventListener(PlayerVO::PLAYER_CHAIN_STATUS, it->second.chain);
    relays_.erase(it);
}

void PlayerStorage::remove(const PlayerPtr& player) {
    auto it = std::find(list_.begin(), list_.end(), player);
    if (it == list_.end()) return;
    // Keeps the player alive through the events below, and stays valid even if the argument refers
    // to the list element that is erased.
    PlayerPtr held = *it;
    // The index entry goes only if it points to this very player.
    if (auto found = index_.find(held->id()); found != index_.end() && found->second == held) index_.erase(found);
    list_.erase(it);
    stopRelaying(held);
    dispatchEventWith(PLAYER_REMOVED, false, PlayerList{held});
    dispatchEventWith(PLAYER_KRITICAL_REMOVED, false, held);
}

PlayerStorage::PlayerList PlayerStorage::getFilteredList(const Filters& filters) const {
    PlayerList out;
    for (const auto& player : list_)
        if (matches(*player, filters)) out.push_back(player);
    return out;
}

PlayerStorage::PlayerList PlayerStorage::getPerPage(int page, int limit, const Filters& filters) {
    if (page < 1 || limit <= 0) return {};
    PlayerList filtered;
    if (!filters.empty()) filtered = getFilteredList(filters);
    // Without filters the reference names list_ itself, so the sort below also changes the order
    // that getList() shows.
    PlayerList& selection = filters.empty() ? list_ : filtered;
    // In-game players first; the order of registration stays within each kind.
    std::stable_sort(selection.begin(), selection.end(),
                     [](const PlayerPtr& a, const PlayerPtr& b) { return a->inGame() && !b->inGame(); });
    // Pages count from 1: with 45 players and a limit of 20, page 3 covers positions 40 to 44, and
    // page 4 starts at 60 and is empty.
    const std::size_t start = static_cast<std::size_t>(page - 1) * static_cast<std::size_t>(limit);
    if (start >= selection.size()) return {};
    const std::size_t end = std::min(selection.size(), start + static_cast<std::size_t>(limit));
    return PlayerList(selection.begin() + static_cast<std::ptrdiff_t>(start),
                      selection.begin() + static_cast<std::ptrdiff_t>(end));
}

PlayerStorage::PlayerPtr PlayerStorage::getPlayerById(std::int32_t id) const {
    auto it = index_.find(id);
    return it == index_.end() ? nullptr : it->second;
}

}  // namespace zelvo
