#pragma once

#include "gameViews/StageFriendList/lists/IPlayerListPositionPlugin.h"

namespace zelvo {

// The strangers' layout: the rows sorted in place by the time their players were last seen
// coming online, latest first (never seen: last), the partner's row hidden and taking no slot.
// A row in slot k stands at y = (itemHeight + padding) * k.
class SimplePositionPlugin : public IPlayerListPositionPlugin {
public:
    double itemHeight() const override { return itemHeight_; }
    void itemHeight(double value) override { itemHeight_ = value; }
    int padding() const override { return padding_; }
    void padding(int value) override { padding_ = value; }
    std::int32_t isChainFriendID() const override { return isChainFriendID_; }
    void isChainFriendID(std::int32_t value) override { isChainFriendID_ = value; }

    void exec(Rows& rows, double listHeight = 0, double listYPosition = 0) override;

    // Whether a row at its y lies inside the window: its top at or below the window's top, its
    // middle at or above the window's bottom.
    static bool inWindow(const PlayerController& row, double listHeight, double listYPosition);

protected:
    // Shows the row in the next slot and marks it by the window test.
    void place(PlayerController& row, int& slot, double listHeight, double listYPosition) const;
    static void hide(PlayerController& row);
    // Whether the row is the chain partner's (by its player's id).
    bool isPartner(const PlayerController& row) const;
    // Sorts rows by their last online time, latest first; equal times keep their order.
    static void byLastOnline(Rows& rows);

private:
    double itemHeight_ = 0;
    int padding_ = 0;
    std::int32_t isChainFriendID_ = -1;
};

}  // namespace zelvo
