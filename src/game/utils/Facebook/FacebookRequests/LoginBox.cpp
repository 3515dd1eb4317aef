/*
 * Turns the SDK's permission events, which any listener can hear, into a single answer for one
 * caller. The box listens first and asks second; the first event ends the listening and is parsed
 * into the granted names and an error. The listeners' closure keeps the box alive until then, so
 * the caller may drop the returned pointer.
 */
#include "utils/Facebook/FacebookRequests/LoginBox.h"

#include <sstream>
#include <utility>

#include "utils/Facebook/FacebookConnect.h"

namespace zelvo {

namespace pdev = platform::device;

std::shared_ptr<LoginBox> LoginBox::start(std::string scope, Callback next) {
    auto box = std::make_shared<LoginBox>(std::move(scope), std::move(next));
    auto* sdk = FacebookConnect::sdk();
    // Without an SDK nothing is asked and `next` is not called.
    if (!sdk) return box;
    // Listening starts before the request, so an event raised during the request itself is heard
    // too.
    awaitPermissionEvent(*sdk, [box](bool, const PermissionEvent& event) { box->answer(event); });
    sdk->requestPermissions(box->scope_, false);
    return box;
}

LoginBox::LoginBox(std::string scope, Callback next) : scope_(std::move(scope)), next_(std::move(next)) {}

void LoginBox::awaitPermissionEvent(pdev::SocialSdk& sdk, std::function<void(bool, const PermissionEvent&)> heard) {
    struct Waiting {
        std::function<void(bool, const PermissionEvent&)> heard;
        platform::core::ListenerId updated = 0;
        platform::core::ListenerId failed = 0;
    };
    // Both listeners share this state, since whichever runs first must remove the other by its id
    // and empty `heard` for both.
    auto waiting = std::make_shared<Waiting>();
    waiting->heard = std::move(heard);
    // The listeners live in the SDK, so the SDK is there whenever one runs.
    auto onEvent = [waiting, source = &sdk](bool updated, platform::core::Event& event) {
        if (!waiting->heard) return;
        source->removeEventListener(waiting->updated);
        source->removeEventListener(waiting->failed);
        // Moved out before the call, so an event raised inside the handler finds `heard` empty and
        // stops at the guard above.
        auto call = std::move(waiting->heard);
        waiting->heard = nullptr;
        const auto* carried = event.dataAs<PermissionEvent>();
        // An event without data still counts as the answer and is handed on as a default
        // PermissionEvent.
        call(updated, carried ? *carried : PermissionEvent{});
    };
    waiting->updated = sdk.addEventListener(pdev::SocialSdk::PERMISSION_UPDATED,
                                            [onEvent](platform::core::Event& e) { onEvent(true, e); });
    waiting->failed = sdk.addEventListener(pdev::SocialSdk::PERMISSION_FAILED,
                                           [onEvent](platform::core::Event& e) { onEvent(false, e); });
}

void LoginBox::answer(const PermissionEvent& event) {
    Json result = Json::array();
    std::stringstream in(event.permissions);
    std::string name;
    while (std::getline(in, name, ',')) {
        // Spaces around a name are cut and blank names skipped: in "email, user_friends" the
        // second piece starts at 1 and ends at 12, so 12 characters are kept.
        const auto b = name.find_first_not_of(' ');
        if (b == std::string::npos) continue;
        result.push_back(Json{{"permission", name.substr(b, name.find_last_not_of(' ') - b + 1)}, {"status", "granted"}});
    }
    // The SDK's error is handed on only when it has both a code and a message.
    Json error = Json::object();
    if (event.errorCode != 0 && !event.errorMessage.empty())
        error = Json{{"code", event.errorCode}, {"message", event.errorMessage}};
    auto call = std::move(next_);
    next_ = nullptr;
    if (call) call(result, error);
}

}  // namespace zelvo
