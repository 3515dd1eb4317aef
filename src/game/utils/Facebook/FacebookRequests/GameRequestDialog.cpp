#include "utils/Facebook/FacebookRequests/GameRequestDialog.h"

#include "utils/Facebook/FacebookConnect.h"

namespace zelvo {

GameRequestDialog::Json GameRequestDialog::record(Json message, Json title, Json data, Json to,
                                                  const std::string& actionType, Json objectId) {
    return Json{{"message", std::move(message)},   {"title", std::move(title)},
                {"data", std::move(data)},         {"to", std::move(to)},
                {"action_type", actionType},       {"object_id", std::move(objectId)},
                {"options", Json::array({"", ""})}, {"flag", true}};
}

void GameRequestDialog::show() {
    auto* sdk = FacebookConnect::sdk();
    if (!sdk) return;
    // The SDK's answer holds the dialog until it comes.
    sdk->gameRequestDialog(request(), [self = shared_from_this()](const platform::device::SocialSdk::DialogResult& r) {
        self->outcome(r);
    });
}

void GameRequestDialog::report(Callback& next, const platform::device::SocialSdk::DialogResult& result) {
    Callback call = std::move(next);
    next = nullptr;
    if (!call) return;
    if (result.outcome == "finished") {
        call(Json{{"results", result.results}}, Json());
        return;
    }
    call(Json(), Json{{"error", result.outcome == "cancelled" ? CANCELLED : FAILED},
                      {"code", result.code},
                      {"message", result.message}});
}

}  // namespace zelvo
