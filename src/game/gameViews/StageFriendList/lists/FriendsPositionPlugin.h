#pragma once

#include "gameViews/StageFriendList/lists/SimplePositionPlugin.h"

namespace zelvo {

// The friends' layout. The rows fall into four groups, each in the list's order: rows for no
// player (the invite row), invitable friends, friends online, and the other friends (offline).
// Slots go to the online friends (latest seen online first), then the invitable friends with an
// offline friend woven in before every odd invitable row from the third on (I1, I2, F1, I3, I4,
// F2, I5, ...), then the offline friends left, then the invite row. The chain partner's row is
// hidden and takes no slot; an offline partner taken for the weave gives its place to the next.
class FriendsPositionPlugin : public SimplePositionPlugin {
public:
    void exec(Rows& rows, double listHeight = 0, double listYPosition = 0) override;

private:
    // An invitable row is placed without a partner (-1) or when the partner's id is another.
    bool placesInvitable(const PlayerController& row) const;
};

}  // namespace zelvo
