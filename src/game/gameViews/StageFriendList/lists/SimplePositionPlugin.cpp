/*
 * Stacks rows by a slot counter that place advances and hide leaves alone, so a hidden row leaves
 * no gap. exec sorts the caller's rows in place and then walks them once. FriendsPositionPlugin
 * uses the same helpers for its own order.
 */
#include "gameViews/StageFriendList/lists/SimplePositionPlugin.h"

#include <algorithm>

#include "gameViews/StageFriendList/components/player/PlayerController.h"
#include "gameViews/StageFriendList/components/player/PlayerView.h"
#include "storage/player/IPlayer.h"

namespace zelvo {

// The window's top is -listYPosition: at position -80 and height 100 it spans 80 to 180, so a row
// 40 high at y 100 is inside (middle 120), while one at y 165 is not (middle 185).
bool SimplePositionPlugin::inWindow(const PlayerController& row, double listHeight, double listYPosition) {
    const auto& view = row.view();
    if (!view) return false;
    const double y = view->y();
    return y >= -listYPosition && y + view->height() / 2 <= -listYPosition + listHeight;
}

void SimplePositionPlugin::place(PlayerController& row, int& slot, double listHeight, double listYPosition) const {
    // A row without a view uses up no slot.
    if (!row.view()) return;
    row.view()->visible(true);
    row.view()->y((itemHeight_ + padding_) * slot);
    ++slot;
    row.isVisible(inWindow(row, listHeight, listYPosition));
}

void SimplePositionPlugin::hide(PlayerController& row) {
    if (row.view()) row.view()->visible(false);
}

bool SimplePositionPlugin::isPartner(const PlayerController& row) const {
    const auto& player = row.friend_();
    return player && player->id() == isChainFriendID_;
}

void SimplePositionPlugin::byLastOnline(Rows& rows) {
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
        return a->lastOnlineStatusUpdate() > b->lastOnlineStatusUpdate();
    });
}

void SimplePositionPlugin::exec(Rows& rows, double listHeight, double listYPosition) {
    byLastOnline(rows);
    int slot = 0;
    for (const auto& row : rows) {
        if (isPartner(*row))
            hide(*row);
        else
            place(*row, slot, listHeight, listYPosition);
    }
}

}  // namespace zelvo
