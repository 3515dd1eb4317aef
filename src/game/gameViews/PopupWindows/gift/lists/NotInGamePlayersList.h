#pragma once

#include <memory>

#include "gameViews/PopupWindows/gift/lists/InvitableFriendsList.h"
#include "gameViews/PopupWindows/gift/lists/NotInGamePlayerGroup.h"
#include "ui/components/list/filtered/FilteredSingleCheckList.h"

namespace zelvo {

// The social network's friends who do not play yet, one row each, at most one selected, keyed by
// `facebook_id`, filtered by `itemFilter`. `init` builds the list, shows the turning hourglass
// and asks the social network for the first 500 invitable friends; their answer makes the rows
// (an entry that is no record is skipped; one without an id or a picture is taken with what it
// has), takes the hourglass away and announces "list_content_updated" with the row count (0
// when the request failed).
class NotInGamePlayersList : public InvitableFriendsList<FilteredSingleCheckList, NotInGamePlayerGroup> {
public:
    static constexpr int INVITABLE_FRIENDS_LIMIT = 500;

    // The row records of an answer's entries: {facebook_id: id, name, avatar: picture.data.url}.
    static Records recordsOf(const platform::json::Json& entries);

    void init();

protected:
    const char* idField() const override { return "facebook_id"; }
    Records recordsFrom(const platform::json::Json& friends) const override { return recordsOf(friends); }
};

}  // namespace zelvo
