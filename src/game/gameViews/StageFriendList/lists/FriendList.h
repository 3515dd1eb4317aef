#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "gameViews/StageFriendList/lists/IPlayerList.h"
#include "gameViews/StageFriendList/lists/IPlayerListPositionPlugin.h"
#include "platform/display/Sprite.h"

namespace zelvo {

class PlayerController;

// The list under the tab "FRIENDS": one row per friend (the friends who play the game and the
// invitable ones) and the invite row, laid out by the friends' order. A friend who changes status
// always ends up with a row. `dispose` frees every row.
class FriendList : public platform::display::Sprite, public IPlayerList {
public:
    static constexpr int ITEM_HEIGHT = 52;

    FriendList();
    ~FriendList() override;

    void addUsers(const Players& players) override;
    int getCountItems() const override { return static_cast<int>(_players.size()); }
    void setOnlineStatus(const std::shared_ptr<IPlayer>& player) override;
    void setOfflineStatus(const std::shared_ptr<IPlayer>& player) override;
    void setInChainStatus(const std::shared_ptr<IPlayer>& player) override;
    void setOutChainStatus(const std::shared_ptr<IPlayer>& player) override;
    std::optional<platform::display::Point> calculatePopupPoint(std::int32_t id) const override;
    void enableChain(const std::shared_ptr<IPlayer>& partner) override;
    void disableChain() override;
    void removePlayer(const std::shared_ptr<IPlayer>& player) override;
    void reposition() override;
    double listYPosition() const override { return _listYPosition; }
    void listYPosition(double value) override;
    double listHeight() const override { return _listHeight; }
    void listHeight(double value) override;

    // Whether the id was online when its row was made; whether it has a row.
    bool isOnline(std::int32_t id) const;
    bool isExists(std::int32_t id) const;
    // Makes the invite row first among the rows, once.
    void createInviteButton();
    // The row pitch; the layout keeps the one it was made with.
    int itemHeight() const { return _itemHeight; }
    void itemHeight(int value) { _itemHeight = value; }

    // The rows in the order they were made (the layout may reorder them) and the partner.
    const std::vector<std::shared_ptr<PlayerController>>& players() const { return _players; }
    const std::shared_ptr<IPlayer>& currentChainFriend() const { return _currentChainFriend; }
    const std::shared_ptr<IPlayerListPositionPlugin>& plugin() const { return plugin_; }

    void dispose() override;

protected:
    FriendList(std::shared_ptr<IPlayerListPositionPlugin> plugin, bool withInviteRow);
    // Makes the player's row unless the id has one.
    void createPlayer(const std::shared_ptr<IPlayer>& player);

    int _itemHeight = ITEM_HEIGHT;
    double _listHeight = 0;
    double _listYPosition = 0;
    std::shared_ptr<IPlayer> _currentChainFriend;
    std::vector<std::shared_ptr<PlayerController>> _players;
    std::vector<std::int32_t> _playersIds;
    std::vector<std::int32_t> _onlinePoints;
    std::shared_ptr<IPlayerListPositionPlugin> plugin_;
};

}  // namespace zelvo
