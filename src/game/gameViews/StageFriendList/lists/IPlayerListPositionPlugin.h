#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace zelvo {

class PlayerController;

// The layout of a player list: it orders the rows, stacks them one row pitch apart, hides the
// row of the chain partner and marks which rows lie inside the list's window.
class IPlayerListPositionPlugin {
public:
    using Rows = std::vector<std::shared_ptr<PlayerController>>;

    virtual ~IPlayerListPositionPlugin() = default;

    virtual double itemHeight() const = 0;
    virtual void itemHeight(double value) = 0;
    virtual int padding() const = 0;
    virtual void padding(int value) = 0;
    // The chain partner's id, -1 without a partner.
    virtual std::int32_t isChainFriendID() const = 0;
    virtual void isChainFriendID(std::int32_t value) = 0;

    // Lays the rows out for a window of `listHeight` at the list position `listYPosition`.
    virtual void exec(Rows& rows, double listHeight = 0, double listYPosition = 0) = 0;
};

}  // namespace zelvo
