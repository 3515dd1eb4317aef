#pragma once

#include "gameViews/PopupWindows/gift/lists/FriendsColumns.h"
#include "ui/components/list/filtered/SingleCheckItemsList.h"

namespace zelvo {

// The rows of the in-game friends: `FriendItemRender` rows in 3 columns, at most one selected.
class InGamePlayerGroupList : public FriendsColumns<SingleCheckItemsList> {};

}  // namespace zelvo
