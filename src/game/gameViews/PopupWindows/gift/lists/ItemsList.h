#pragma once

#include <memory>

#include "gameViews/PopupWindows/gift/lists/FriendCheckBoxItemRender.h"
#include "gameViews/PopupWindows/gift/lists/FriendsColumns.h"
#include "ui/components/list/filtered/FilteredMultiCheckItemsList.h"

namespace zelvo {

// The rows of the free-silver window's friends: check-box rows in 3 columns, any number ticked,
// listed in ticking order. A row whose record says `checked` starts ticked and listed. While a
// filter is set it counts (and lays out) the matching rows only.
class ItemsList : public FriendsColumns<FilteredMultiCheckItemsList, FriendCheckBoxItemRender> {
public:
    std::shared_ptr<IScrollItemRender> addItem(const platform::json::Json& record, int position = -1,
                                               bool update = true) override;
};

}  // namespace zelvo
