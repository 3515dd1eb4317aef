#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/device/SocialSdk.h"
#include "platform/json/Json.h"
#include "utils/Facebook/FacebookRequests/FBFriends.h"
#include "utils/Facebook/FacebookRequests/FBFriendsForScores.h"
#include "utils/Facebook/FacebookRequests/GameRequestDialog.h"

namespace zelvo {

class IPlayer;
class StoreItem;

// The social-network facade: the player's social-network access token ("" for a guest), the
// social network's app id, the invite tokens shown an invite during the run and the cursor of
// the shared listing of invitable friends. It posts Open Graph stories, tells whether the player
// likes the game's fan page, and starts the game-request dialogs and the pages of invitable
// friends (utils/Facebook/FacebookRequests). Every Graph request it or its requests send carries
// its token, through the SDK of the application object; nothing here throws or speaks HTTP.
class FacebookConnect {
public:
    using Json = platform::json::Json;
    // A post's or a dialog's answer: a result and null, or null and an error record.
    using ResultCallback = GameRequestDialog::Callback;

    // The Open Graph action's permission, which the SDK checks itself before a post goes out.
    static constexpr const char* PUBLISH_PERMISSION = "publish_actions";
    static constexpr const char* LIKES_PERMISSION = "user_likes";
    static constexpr const char* PUBLISH_REFUSED = "Cannot publish permission";

    static const std::string& APP_ID();
    static void APP_ID(std::string value);

    // The facade and the SDK of the application object; none without one.
    static FacebookConnect* ofApplication();
    static platform::device::SocialSdk* sdk();
    // The social network's id of the game's fan page: the program setting `fanPageId`.
    static std::string fanPageId();

    FacebookConnect() = default;

    // The player's social-network access token; never written to a trace or a log.
    const std::string& access_token() const { return access_token_; }
    void access_token(std::string value) { access_token_ = std::move(value); }

    // Does nothing.
    void initClass() {}

    // Invite tokens to leave out of every later page of invitable friends (duplicates kept).
    void addToExcludeInvitable(std::string id) { exclude_invitable_ids_.push_back(std::move(id)); }
    const std::vector<std::string>& exclude_invitable_ids() const { return exclude_invitable_ids_; }
    // The "after" cursor of the shared listing of invitable friends.
    const std::string& invitableFriendsAfterKey() const { return invitableFriendsAfterKey_; }
    void invitableFriendsAfterKey(std::string value) { invitableFriendsAfterKey_ = std::move(value); }

    // Sends a Graph request through the SDK with this facade's token as `access_token`; without
    // an application object nothing is sent and `done` is dropped.
    void graphRequest(const std::string& path, platform::device::SocialSdk::Params params, const std::string& method,
                      platform::device::SocialSdk::GraphCallback done, const std::string& neededPermission = "") const;

    // Posts an Open Graph action: POST on `space` with "fb:explicitly_shared" true and
    // `object_param_name` = `object_id`. A post that lacks the publish permission asks for it
    // once and, when it is granted, posts once more. `next` (when given) hears once: the Graph's
    // answer and null, or null and {error: the SDK's message, or "Cannot publish permission"}.
    void ShareOnFeed(const std::string& object_id, const std::string& object_param_name, const std::string& space,
                     ResultCallback next = nullptr);
    // `next(true)` when the player likes the game's fan page, else `next(false)`; exactly once.
    // An empty like list with "user_likes" not granted asks for it and fetches the likes again.
    void checkLikeGamePage(std::function<void(bool)> next);

    // The "send" and the "askfor" game request of silver to an offline friend. The message
    // always names 50 coins, whatever `silver` says; the answer is reported to nobody.
    void sentSilverOnWall(const std::shared_ptr<IPlayer>& friend_, int silver);
    void askSilverOnWall(const std::shared_ptr<IPlayer>& friend_, int silver);
    // Starts `SendAmuletOnWall` with these values.
    void sendAmuletOnWall(const std::shared_ptr<IPlayer>& friend_, const std::shared_ptr<StoreItem>& amulet_name,
                          const std::string& data = "", ResultCallback next = nullptr);
    // Starts `SendAppRequest` with these values.
    void sendAppRequest(ResultCallback next, std::vector<std::string> to, const std::string& object_id,
                        const std::string& message, const std::string& title, const std::string& data = "");
    // Starts `InviteFriend`.
    void inviteFriend(const std::string& id, std::function<void()> callBack = nullptr);
    // Starts `FBFriends`; `cb` receives the finished request.
    void getInvitableFriends(int count = 20, FBFriends::Callback cb = nullptr, bool useAfter = true);
    // Starts `FBFriendsForScores`; the callback receives the page.
    void getInvitableFriendsForScores(const std::string& _after = "", FBFriendsForScores::Callback _call_back = nullptr,
                                      int _limit = 20);

private:
    std::string access_token_;
    std::vector<std::string> exclude_invitable_ids_;
    std::string invitableFriendsAfterKey_;
};

}  // namespace zelvo
