/*
 * Keeps one row per player id and leaves the placing of the rows to a position plugin. Status and
 * chain changes end in `reposition`, which hands the plugin the rows, the window height and the
 * scroll position. Ids are tracked beside the rows, so `_playersIds` has to change together with
 * `_players`; the invite row is in the second only.
 */
#include "gameViews/StageFriendList/lists/FriendList.h"

#include <algorithm>

#include "gameViews/StageFriendList/components/player/PlayerController.h"
#include "gameViews/StageFriendList/components/player/PlayerView.h"
#include "gameViews/StageFriendList/lists/FriendsPositionPlugin.h"
#include "gameViews/StageFriendList/lists/InviteButton.h"
#include "gameViews/StageFriendList/lists/SimplePositionPlugin.h"
#include "storage/player/PlayerVO.h"

namespace zelvo {

namespace {
bool hasId(const std::vector<std::int32_t>& ids, std::int32_t id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}
void erase(std::vector<std::int32_t>& ids, std::int32_t id) { ids.erase(std::remove(ids.begin(), ids.end(), id), ids.end()); }
}  // namespace

FriendList::FriendList() : FriendList(std::make_shared<FriendsPositionPlugin>(), true) {}

FriendList::FriendList(std::shared_ptr<IPlayerListPositionPlugin> plugin, bool withInviteRow) : plugin_(std::move(plugin)) {
    plugin_->itemHeight(_itemHeight);
    if (withInviteRow) createInviteButton();
}

FriendList::~FriendList() = default;

bool FriendList::isOnline(std::int32_t id) const { return hasId(_onlinePoints, id); }
bool FriendList::isExists(std::int32_t id) const { return hasId(_playersIds, id); }

// The invite row gets a blank player marked as not in the game. Its id is not recorded, so
// `isExists` does not count it.
void FriendList::createInviteButton() {
    const bool exists = std::any_of(_players.begin(), _players.end(), [](const auto& row) {
        return std::dynamic_pointer_cast<InviteButton>(row) != nullptr;
    });
    if (exists) return;
    auto player = std::make_shared<PlayerVO>();
    player->inGame(false);
    auto row = std::make_shared<InviteButton>();
    row->initClass(player);
    _players.insert(_players.begin(), row);
    addChild(row->view());
}

void FriendList::createPlayer(const std::shared_ptr<IPlayer>& player) {
    // A null player or an id that already has a row is dropped, so `addUsers` may be given the
    // same player twice.
    if (!player || isExists(player->id())) return;
    auto row = std::make_shared<PlayerController>(true);
    // Has to come before `initClass`, which reads this setting.
    row->showInChainIcon(true);
    row->initClass(player);
    row->resize();
    if (player->isOnline()) _onlinePoints.push_back(player->id());
    _playersIds.push_back(player->id());
    _players.push_back(row);
    addChild(row->view());
}

void FriendList::addUsers(const Players& players) {
    if (players.empty()) return;
    for (const auto& player : players) createPlayer(player);
    reposition();
}

void FriendList::setOnlineStatus(const std::shared_ptr<IPlayer>& player) {
    if (!player) return;
    if (!isExists(player->id())) {
        // Set before the row is made, since `createPlayer` reads it to fill `_onlinePoints`. A
        // player who already has a row is only laid out again.
        player->isOnline(true);
        createPlayer(player);
    }
    reposition();
}

void FriendList::setOfflineStatus(const std::shared_ptr<IPlayer>& player) {
    if (!player) return;
    if (!isExists(player->id())) {
        player->isOnline(false);
        createPlayer(player);
    }
    reposition();
}

void FriendList::setInChainStatus(const std::shared_ptr<IPlayer>& player) {
    if (player && isExists(player->id())) reposition();
}

void FriendList::setOutChainStatus(const std::shared_ptr<IPlayer>& player) {
    if (player && isExists(player->id())) reposition();
}

std::optional<platform::display::Point> FriendList::calculatePopupPoint(std::int32_t id) const {
    for (const auto& row : _players) {
        const auto& player = row->friend_();
        if (player && player->id() == id) return row->calculatePopupPoint();
    }
    return std::nullopt;
}

void FriendList::enableChain(const std::shared_ptr<IPlayer>& partner) {
    if (!partner) return;
    _currentChainFriend = partner;
    // The plugin learns the partner's id before the layout runs, so that `reposition` below
    // already works with it.
    plugin_->isChainFriendID(partner->id());
    if (!isExists(partner->id())) {
        partner->isOnline(true);
        createPlayer(partner);
    }
    reposition();
}

void FriendList::disableChain() {
    if (!_currentChainFriend) return;
    _currentChainFriend.reset();
    // Takes the place of the partner's id once no chain is on; without a current partner the
    // method returns earlier and no layout runs.
    plugin_->isChainFriendID(-1);
    reposition();
}

void FriendList::removePlayer(const std::shared_ptr<IPlayer>& player) {
    if (!player || !isExists(player->id())) return;
    const std::int32_t id = player->id();
    erase(_playersIds, id);
    erase(_onlinePoints, id);
    const auto it = std::find_if(_players.begin(), _players.end(), [id](const auto& row) {
        // Rows that stand for no player are skipped, even if their placeholder player has the same
        // id.
        return !row->isOtherUser() && row->friend_() && row->friend_()->id() == id;
    });
    if (it == _players.end()) return;
    // This copy keeps the row alive after it leaves the vector, until `dispose` has finished. The
    // other rows are not laid out again here.
    const auto row = *it;
    _players.erase(it);
    row->dispose();
}

void FriendList::reposition() { plugin_->exec(_players, _listHeight, _listYPosition); }

void FriendList::listYPosition(double value) {
    _listYPosition = value;
    // Scrolling only refreshes which rows count as visible, the flag their notices depend on; the
    // plugin's layout is not run.
    for (const auto& row : _players) row->isVisible(SimplePositionPlugin::inWindow(*row, _listHeight, _listYPosition));
}

void FriendList::listHeight(double value) {
    _listHeight = value;
    reposition();
}

void FriendList::dispose() {
    // The rows are moved out first, so `_players` is already empty while each row is being
    // disposed.
    const auto rows = std::move(_players);
    _players.clear();
    for (const auto& row : rows) row->dispose();
    _playersIds.clear();
    _onlinePoints.clear();
    _currentChainFriend.reset();
    Sprite::dispose();
}

}  // namespace zelvo
