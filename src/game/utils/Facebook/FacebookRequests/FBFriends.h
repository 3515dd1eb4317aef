#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/device/SocialSdk.h"
#include "platform/json/Json.h"

namespace zelvo {

// One page of the player's invitable friends (friends who do not play yet): entries {id (the
// invite token), name, picture.data.url (60 x 60)}, without those of the facade's exclude list.
// With `useAfter` the request pages the shared listing: it starts at the facade's cursor and
// moves it on; without, it asks for the first page and leaves the cursor alone. `cb` is called
// once with the finished request; the request is held only by the Graph answer it waits for.
class FBFriends : public std::enable_shared_from_this<FBFriends> {
public:
    using Json = platform::json::Json;
    using Callback = std::function<void(const std::shared_ptr<FBFriends>& request)>;

    static constexpr const char* PATH = "/me/invitable_friends";
    static constexpr const char* FIELDS = "picture.width(60).height(60).type(album),name,id";

    static std::shared_ptr<FBFriends> start(int limit = 20, Callback cb = nullptr, bool useAfter = true);

    // Made by `start`, which sends the request.
    FBFriends(int limit, Callback cb, bool useAfter);

    // The page's entries, the excluded ones removed; none when the request failed.
    const std::optional<Json>& result() const { return result_; }
    // The Graph error, or null.
    const Json& error() const { return error_; }

    // Asks the Graph for a page of invitable friends after the cursor, without the facade's
    // exclude list; `done` hears the SDK's answer. Nothing is sent without an application object.
    static void requestPage(int limit, const std::string& after, platform::device::SocialSdk::GraphCallback done);
    // The entries of an answer's list that are records and whose id is not in the facade's
    // exclude list as it stands now, in their order (an answer that is no list has none).
    static Json withoutExcluded(const Json& entries);
    // The answer's paging "after" cursor, when it has one.
    static std::optional<std::string> afterCursor(const Json& full);

private:
    void answer(const platform::device::SocialSdk::GraphResponse& response);

    int limit_;
    Callback cb_;
    bool useAfter_;
    std::optional<Json> result_;
    Json error_;
};

}  // namespace zelvo
