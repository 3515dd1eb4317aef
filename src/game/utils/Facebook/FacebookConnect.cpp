#include "utils/Facebook/FacebookConnect.h"

#include <utility>

#include "Zelvo.h"
#include "storage/GameStorage.h"
#include "storage/player/IPlayer.h"
#include "storage/player/IPlayerSettings.h"
#include "storage/player/PlayerStorage.h"
#include "utils/Facebook/FacebookRequests/AskForAppRequest.h"
#include "utils/Facebook/FacebookRequests/FBCheckPermission.h"
#include "utils/Facebook/FacebookRequests/InviteFriend.h"
#include "utils/Facebook/FacebookRequests/LoginBox.h"
#include "utils/Facebook/FacebookRequests/SendAmuletOnWall.h"
#include "utils/Facebook/FacebookRequests/SendAppRequest.h"

namespace zelvo {

namespace pj = platform::json;
namespace pdev = platform::device;

namespace {

std::string& appId() {
    static std::string value;
    return value;
}

void answerOnce(const std::function<void(bool)>& next, bool value) {
    if (next) next(value);
}

// Whether a like list starts with the fan page.
bool firstIsPage(const pdev::SocialSdk::GraphResponse& r, const std::string& page) {
    return r.error.is_null() && r.result.is_array() && !r.result.empty() && pj::readText(r.result[0], "id") == page;
}

void fetchLikes(const std::string& page, pdev::SocialSdk::GraphCallback done) {
    if (auto* facebook = FacebookConnect::ofApplication())
        facebook->graphRequest("me/likes/" + page, {}, "GET", std::move(done));
}

// One post of an Open Graph action. A missing publish permission is asked for once per
// ShareOnFeed call (`asked`): an SDK that grants it but keeps refusing the post would
// otherwise be asked for ever.
void postAction(std::string object_id, std::string object_param_name, std::string space,
                FacebookConnect::ResultCallback next, bool asked) {
    auto* facebook = FacebookConnect::ofApplication();
    if (!facebook) return;
    pdev::SocialSdk::Params params{{"fb:explicitly_shared", "true"}, {object_param_name, object_id}};
    auto report = [next](const pj::Json& result, const pj::Json& error) {
        if (next) next(result, error);
    };
    auto refused = [report] { report(pj::Json(), pj::Json{{"error", FacebookConnect::PUBLISH_REFUSED}}); };
    facebook->graphRequest(
        space, std::move(params), "POST",
        [=](const pdev::SocialSdk::GraphResponse& r) {
            if (r.error.is_null()) {
                report(r.full, pj::Json());
                return;
            }
            if (pj::readInt(r.error, "code") != pdev::SocialSdk::ERROR_PERMISSION_MISSING) {
                report(pj::Json(), pj::Json{{"error", pj::readText(r.error, "message")}});
                return;
            }
            auto* sdk = FacebookConnect::sdk();
            if (asked || !sdk) {
                refused();
                return;
            }
            LoginBox::awaitPermissionEvent(*sdk, [=](bool updated, const LoginBox::PermissionEvent&) {
                if (updated)
                    postAction(object_id, object_param_name, space, next, true);
                else
                    refused();
            });
            sdk->requestPermissions(FacebookConnect::PUBLISH_PERMISSION, true);
            sdk->openGraphDialog("", "", "", "");
        },
        FacebookConnect::PUBLISH_PERMISSION);
}

std::vector<std::string> recipientOf(const std::shared_ptr<IPlayer>& player) {
    if (!player) return {};
    return {player->facebook_id()};
}

// The object id of the silver requests: the current player's setting.
std::string silverObjectId() {
    const auto& current = GameStorage::getInstance().playerStorage()->current();
    const auto settings = current ? current->settings() : nullptr;
    return settings ? settings->facebook_silver_object_id() : std::string();
}

constexpr const char* SILVER_TITLE = "Send this friend silver coins";

}  // namespace

const std::string& FacebookConnect::APP_ID() { return appId(); }
void FacebookConnect::APP_ID(std::string value) { appId() = std::move(value); }

FacebookConnect* FacebookConnect::ofApplication() {
    auto* app = Zelvo::zelvo();
    return app ? app->facebook() : nullptr;
}

pdev::SocialSdk* FacebookConnect::sdk() {
    auto* app = Zelvo::zelvo();
    return app ? &app->socialSdk() : nullptr;
}

std::string FacebookConnect::fanPageId() {
    auto* app = Zelvo::zelvo();
    return app ? app->settings().fanPageId : ZelvoSettings().fanPageId;
}

void FacebookConnect::graphRequest(const std::string& path, pdev::SocialSdk::Params params, const std::string& method,
                                   pdev::SocialSdk::GraphCallback done, const std::string& neededPermission) const {
    auto* social = sdk();
    if (!social) return;
    params.emplace_back("access_token", access_token_);
    social->graphRequest(path, std::move(params), method, std::move(done), neededPermission);
}

void FacebookConnect::ShareOnFeed(const std::string& object_id, const std::string& object_param_name,
                                  const std::string& space, ResultCallback next) {
    postAction(object_id, object_param_name, space, std::move(next), false);
}

void FacebookConnect::checkLikeGamePage(std::function<void(bool)> next) {
    const std::string page = fanPageId();
    fetchLikes(page, [next, page](const pdev::SocialSdk::GraphResponse& r) {
        if (firstIsPage(r, page)) return answerOnce(next, true);
        // Only an empty like list may hide a like behind a missing permission.
        if (!r.error.is_null() || !r.result.is_array() || !r.result.empty()) return answerOnce(next, false);
        FBCheckPermission::start(
            [next, page](bool granted) {
                if (granted) return answerOnce(next, false);
                LoginBox::start(LIKES_PERMISSION, [next, page](const pj::Json&, const pj::Json&) {
                    fetchLikes(page, [next, page](const pdev::SocialSdk::GraphResponse& again) {
                        answerOnce(next, firstIsPage(again, page));
                    });
                });
            },
            {LIKES_PERMISSION});
    });
}

void FacebookConnect::sentSilverOnWall(const std::shared_ptr<IPlayer>& friend_, int /*silver*/) {
    SendAppRequest::start(nullptr, recipientOf(friend_), silverObjectId(), "I am sending you 50 silver coins. TAMBU!",
                          SILVER_TITLE);
}

void FacebookConnect::askSilverOnWall(const std::shared_ptr<IPlayer>& friend_, int /*silver*/) {
    AskForAppRequest::start(nullptr, recipientOf(friend_), silverObjectId(),
                            "Wish you good zelvo, please send me silver for even better zelvo", SILVER_TITLE);
}

void FacebookConnect::sendAmuletOnWall(const std::shared_ptr<IPlayer>& friend_,
                                       const std::shared_ptr<StoreItem>& amulet_name, const std::string& data,
                                       ResultCallback next) {
    SendAmuletOnWall::start(friend_, amulet_name, data, std::move(next));
}

void FacebookConnect::sendAppRequest(ResultCallback next, std::vector<std::string> to, const std::string& object_id,
                                     const std::string& message, const std::string& title, const std::string& data) {
    SendAppRequest::start(std::move(next), std::move(to), object_id, message, title, data);
}

void FacebookConnect::inviteFriend(const std::string& id, std::function<void()> callBack) {
    InviteFriend::start(id, std::move(callBack));
}

void FacebookConnect::getInvitableFriends(int count, FBFriends::Callback cb, bool useAfter) {
    FBFriends::start(count, std::move(cb), useAfter);
}

void FacebookConnect::getInvitableFriendsForScores(const std::string& _after, FBFriendsForScores::Callback _call_back,
                                                   int _limit) {
    FBFriendsForScores::start(_after, std::move(_call_back), _limit);
}

}  // namespace zelvo
