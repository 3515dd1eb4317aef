/*
 * Sorts the rows into four local groups and then hands out slots group by group through place and
 * hide of the base class. One slot counter runs through all the passes, so the order of the loops
 * is the order on screen. The caller's vector keeps its own order, unlike in
 * SimplePositionPlugin::exec.
 */
#include "gameViews/StageFriendList/lists/FriendsPositionPlugin.h"

#include "gameViews/StageFriendList/components/player/PlayerController.h"
#include "storage/player/IPlayer.h"

namespace zelvo {

// With a partner set, a row without a player is still placed; a partner id below -1 hides every
// invitable row.
bool FriendsPositionPlugin::placesInvitable(const PlayerController& row) const {
    const std::int32_t partner = isChainFriendID();
    if (partner == -1) return true;
    return partner >= 0 && (!row.friend_() || row.friend_()->id() != partner);
}

void FriendsPositionPlugin::exec(Rows& rows, double listHeight, double listYPosition) {
    Rows others, invitable, online, offline;
    for (const auto& row : rows) {
        const auto& player = row->friend_();
        if (row->isOtherUser())
            others.push_back(row);
        else if (!player || !player->inGame())
            invitable.push_back(row);
        else if (player->isOnline())
            online.push_back(row);
        else
            offline.push_back(row);
    }
    int slot = 0;
    const auto placeOrHide = [&](PlayerController& row) {
        if (isPartner(row))
            hide(row);
        else
            place(row, slot, listHeight, listYPosition);
    };

    byLastOnline(online);
    for (const auto& row : online) placeOrHide(*row);

    std::size_t nextOffline = 0;
    int placedInvitable = 0;
    int wovenAt = 0;
    for (const auto& row : invitable) {
        // The count stands still when an invitable row is hidden, so wovenAt prevents a second
        // weave at the same count: after I1, I2, F1 and a hidden I3, row I4 follows F1 directly.
        if (placedInvitable >= 2 && placedInvitable % 2 == 0 && wovenAt != placedInvitable) {
            wovenAt = placedInvitable;
            while (nextOffline < offline.size()) {
                auto& taken = *offline[nextOffline++];
                if (isPartner(taken)) {
                    hide(taken);
                    continue;
                }
                place(taken, slot, listHeight, listYPosition);
                break;
            }
        }
        if (placesInvitable(*row)) {
            place(*row, slot, listHeight, listYPosition);
            ++placedInvitable;
        } else {
            hide(*row);
        }
    }
    for (; nextOffline < offline.size(); ++nextOffline) placeOrHide(*offline[nextOffline]);
    for (const auto& row : others) place(*row, slot, listHeight, listYPosition);
}

}  // namespace zelvo
