#pragma once

#include "gameViews/PopupWindows/gift/lists/FriendsList.h"
#include "gameViews/PopupWindows/gift/lists/InGamePlayerGroupList.h"
#include "ui/components/list/filtered/SingleCheckList.h"

namespace zelvo {

// The friends who play the game, one row each, at most one selected; rows are keyed by `id`.
class InGamePlayersList : public FriendsList<SingleCheckList, InGamePlayerGroupList> {
public:
    // The in-game friends of the player storage, in its order, as row records {id, name, avatar,
    // facebook_id}; the current player is never among them.
    static Records friendsInGame();

protected:
    const char* idField() const override { return "id"; }
};

}  // namespace zelvo
