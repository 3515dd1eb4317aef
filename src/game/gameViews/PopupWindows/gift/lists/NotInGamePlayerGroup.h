#pragma once

#include "gameViews/PopupWindows/gift/lists/FriendsColumns.h"
#include "ui/components/list/filtered/FilteredSingleCheckItemsList.h"

namespace zelvo {

// The rows of the invitable friends: `FriendItemRender` rows in 3 columns, at most one selected;
// while a filter is set it counts (and lays out) the matching rows.
class NotInGamePlayerGroup : public FriendsColumns<FilteredSingleCheckItemsList> {};

}  // namespace zelvo
