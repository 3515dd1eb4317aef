#pragma once

#include "gameViews/StageFriendList/lists/FriendList.h"

namespace zelvo {

// The list under the tab "MORE": one row per stranger, latest seen online first, no invite row.
// A stranger who goes offline loses the row; an online change never makes one.
class StrangerList : public FriendList {
public:
    StrangerList();

    void setOnlineStatus(const std::shared_ptr<IPlayer>& player) override;
    void setOfflineStatus(const std::shared_ptr<IPlayer>& player) override;
};

}  // namespace zelvo
