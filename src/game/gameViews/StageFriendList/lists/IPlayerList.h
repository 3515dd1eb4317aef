#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/display/Point.h"

namespace zelvo {

class IPlayer;

// A list of player rows of the friends panel, one row per player id.
class IPlayerList {
public:
    using Players = std::vector<std::shared_ptr<IPlayer>>;

    virtual ~IPlayerList() = default;

    // Makes a row for each player without one, in the given order, then re-lays (nothing for an
    // empty list).
    virtual void addUsers(const Players& players) = 0;
    // The rows, the invite row and a hidden partner's row included.
    virtual int getCountItems() const = 0;
    virtual void setOnlineStatus(const std::shared_ptr<IPlayer>& player) = 0;
    virtual void setOfflineStatus(const std::shared_ptr<IPlayer>& player) = 0;
    virtual void setInChainStatus(const std::shared_ptr<IPlayer>& player) = 0;
    virtual void setOutChainStatus(const std::shared_ptr<IPlayer>& player) = 0;
    // The popup anchor of the player's row; none without a row.
    virtual std::optional<platform::display::Point> calculatePopupPoint(std::int32_t id) const = 0;
    virtual void enableChain(const std::shared_ptr<IPlayer>& partner) = 0;
    virtual void disableChain() = 0;
    // Frees the player's row; the caller re-lays.
    virtual void removePlayer(const std::shared_ptr<IPlayer>& player) = 0;
    // Lays every row out for the window height and position.
    virtual void reposition() = 0;
    virtual double listYPosition() const = 0;
    // Marks the rows inside the window at that position.
    virtual void listYPosition(double value) = 0;
    virtual double listHeight() const = 0;
    // Re-lays for the new window height.
    virtual void listHeight(double value) = 0;
};

}  // namespace zelvo
