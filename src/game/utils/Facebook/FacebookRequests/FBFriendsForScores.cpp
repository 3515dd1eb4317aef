#include "utils/Facebook/FacebookRequests/FBFriendsForScores.h"

#include <utility>

#include "utils/Facebook/FacebookRequests/FBFriends.h"
#include "utils/globals/UserScoreInfo.h"

namespace zelvo {

std::shared_ptr<FBFriendsForScores> FBFriendsForScores::start(std::string _after, Callback _call_back, int _limit) {
    auto request = std::make_shared<FBFriendsForScores>(std::move(_after), std::move(_call_back), _limit);
    FBFriends::requestPage(request->limit_, request->after_,
                           [request](const platform::device::SocialSdk::GraphResponse& r) { request->answer(r); });
    return request;
}

FBFriendsForScores::FBFriendsForScores(std::string _after, Callback _call_back, int _limit)
    : after_(std::move(_after)), callBack_(std::move(_call_back)), limit_(_limit) {}

void FBFriendsForScores::answer(const platform::device::SocialSdk::GraphResponse& response) {
    auto call = std::move(callBack_);
    callBack_ = nullptr;
    if (!response.error.is_null() || !call) return;
    Page page;
    if (!response.result.is_null()) {
        std::vector<std::shared_ptr<UserScoreInfo>> rows;
        for (auto entry : FBFriends::withoutExcluded(response.result)) {
            entry["facebookId"] = entry.contains("id") ? entry["id"] : platform::json::Json();
            rows.push_back(std::make_shared<UserScoreInfo>(entry));
        }
        page.data = std::move(rows);
        page.after = FBFriends::afterCursor(response.full);
    }
    call(page);
}

}  // namespace zelvo
