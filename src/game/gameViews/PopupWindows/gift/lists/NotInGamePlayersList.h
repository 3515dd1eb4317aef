#pragma once

#include <memory>

#include "gameViews/PopupWindows/gift/lists/FriendsList.h"
#include "gameViews/PopupWindows/gift/lists/NotInGamePlayerGroup.h"
#include "ui/components/list/filtered/FilteredSingleCheckList.h"

namespace zelvo {

class FBFriends;
class SandWatchMovie;

// The social network's friends who do not play yet, one row each, at most one selected, keyed by
// `facebook_id`, filtered by `itemFilter`. `init` builds the list, shows the turning hourglass
// and asks the social network for the first 500 invitable friends; their answer makes the rows
// (an entry that is no record is skipped; one without an id or a picture is taken with what it
// has), takes the hourglass away and announces "list_content_updated" with the row count (0
// when the request failed).
class NotInGamePlayersList : public FriendsList<FilteredSingleCheckList, NotInGamePlayerGroup> {
public:
    static constexpr int INVITABLE_FRIENDS_LIMIT = 500;
    static constexpr double WATCH_WIDTH = 18;
    static constexpr double WATCH_HEIGHT = 28;

    // The row records of an answer's entries: {facebook_id: id, name, avatar: picture.data.url}.
    static Records recordsOf(const platform::json::Json& entries);

    void init();
    using FriendsList::resize;
    // Also keeps the hourglass in the middle.
    void resize(double width, double height) override;
    // Takes the social network's answer (the request's result, none when it failed).
    void onFriends(const std::optional<platform::json::Json>& result);

    const std::shared_ptr<SandWatchMovie>& sandWatch() const { return sandWatch_; }
    bool waiting() const { return waiting_; }

    void dispose() override;

protected:
    const char* idField() const override { return "facebook_id"; }

private:
    void removeSandWatch();

    std::shared_ptr<SandWatchMovie> sandWatch_;
    bool waiting_ = false;
};

}  // namespace zelvo
