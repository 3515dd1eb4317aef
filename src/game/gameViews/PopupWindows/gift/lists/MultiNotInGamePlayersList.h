#pragma once

#include "gameViews/PopupWindows/gift/lists/InvitableFriendsList.h"
#include "gameViews/PopupWindows/gift/lists/ItemsList.h"
#include "ui/components/list/filtered/FilteredMultiCheckList.h"

namespace zelvo {

// The friends of the free-silver window: `preItems` first, then the social network's invitable
// friends, one check-box row each, keyed by `user_id` (the position in that order, from 0), at
// most `maxSelected` ticked; the first `maxSelected` start ticked. `init` builds the list over its
// field, shows the turning hourglass and asks for the first 300 invitable friends (the shared
// listing's cursor is neither used nor moved). Their answer fills the rows, takes the hourglass
// away, scrolls to the top and announces "list_initialized"; so does a failed request, with no
// rows. An entry that is no record is skipped; a record with an id or a picture that cannot be
// read is taken with what it has.
//
// A tick beyond `maxSelected` is taken back at once and not passed on; every other "checked" and
// "unchecked" of a row is passed on.
class MultiNotInGamePlayersList : public InvitableFriendsList<FilteredMultiCheckList, ItemsList> {
public:
    static constexpr int INVITABLE_FRIENDS_LIMIT = 300;
    static constexpr int MAX_SELECTED = 50;

    // The rows' records: the `pre` entries, then the friends' entries ({id, name,
    // picture.data.url}), each the entry itself with `name` (text), `facebook_id` (the id),
    // `avatar` (the picture's address), `id` and `user_id` (its position) and `checked` (a
    // position below `maxSelected`) put in.
    static Records recordsOf(const platform::json::Json& pre, const platform::json::Json& friends, int maxSelected);

    const platform::json::Json& preItems() const { return preItems_; }
    void preItems(platform::json::Json value) { preItems_ = std::move(value); }
    int maxSelected() const { return maxSelected_; }
    void maxSelected(int value) { maxSelected_ = value; }

    void init();

protected:
    const char* idField() const override { return "user_id"; }
    void onCheckedInListHandler(platform::core::Event& event) override;
    Records recordsFrom(const platform::json::Json& friends) const override {
        return recordsOf(preItems_, friends, maxSelected_);
    }
    // Announces "list_initialized".
    void friendsShown() override;

private:
    platform::json::Json preItems_ = platform::json::Json::array();
    int maxSelected_ = MAX_SELECTED;
};

}  // namespace zelvo
