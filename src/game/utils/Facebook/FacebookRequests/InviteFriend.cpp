/*
 * Builds the invite for one token and, when its dialog ends, excludes the token before the caller
 * hears.
 */
#include "utils/Facebook/FacebookRequests/InviteFriend.h"

#include <utility>

#include "utils/Facebook/FacebookConnect.h"

namespace zelvo {

InviteFriend::InviteFriend(std::string id, std::function<void()> _callBack)
    : id_(std::move(id)), callBack_(std::move(_callBack)) {}

GameRequestDialog::Json InviteFriend::request() const {
    return record(MESSAGE, Json(), FacebookConnect::APP_ID(), Json::array({id_}), "turn", Json());
}

void InviteFriend::outcome(const platform::device::SocialSdk::DialogResult&) {
    // An empty token excludes nobody, but the callback still runs, as it does without a facade.
    if (!id_.empty())
        if (auto* facebook = FacebookConnect::ofApplication()) facebook->addToExcludeInvitable(id_);
    auto call = std::move(callBack_);
    callBack_ = nullptr;
    if (call) call();
}

}  // namespace zelvo
