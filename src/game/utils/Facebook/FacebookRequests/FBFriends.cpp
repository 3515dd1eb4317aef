#include "utils/Facebook/FacebookRequests/FBFriends.h"

#include <algorithm>
#include <utility>

#include "utils/Facebook/FacebookConnect.h"

namespace zelvo {

namespace pj = platform::json;

std::shared_ptr<FBFriends> FBFriends::start(int limit, Callback cb, bool useAfter) {
    auto request = std::make_shared<FBFriends>(limit, std::move(cb), useAfter);
    auto* facebook = FacebookConnect::ofApplication();
    const std::string after = useAfter && facebook ? facebook->invitableFriendsAfterKey() : "";
    requestPage(limit, after, [request](const platform::device::SocialSdk::GraphResponse& r) { request->answer(r); });
    return request;
}

FBFriends::FBFriends(int limit, Callback cb, bool useAfter) : limit_(limit), cb_(std::move(cb)), useAfter_(useAfter) {}

void FBFriends::requestPage(int limit, const std::string& after, platform::device::SocialSdk::GraphCallback done) {
    auto* facebook = FacebookConnect::ofApplication();
    if (!facebook) return;
    std::string exclude;
    for (const auto& id : facebook->exclude_invitable_ids()) exclude += (exclude.empty() ? "" : ",") + id;
    facebook->graphRequest(PATH,
                           {{"limit", std::to_string(limit)}, {"exclude_ids", exclude}, {"after", after}, {"fields", FIELDS}},
                           "GET", std::move(done));
}

FBFriends::Json FBFriends::withoutExcluded(const Json& entries) {
    Json kept = Json::array();
    if (!entries.is_array()) return kept;
    auto* facebook = FacebookConnect::ofApplication();
    for (const auto& entry : entries) {
        if (!entry.is_object()) continue;
        const std::string id = pj::readText(entry, "id");
        const bool excluded = facebook && std::find(facebook->exclude_invitable_ids().begin(),
                                                    facebook->exclude_invitable_ids().end(),
                                                    id) != facebook->exclude_invitable_ids().end();
        if (!excluded) kept.push_back(entry);
    }
    return kept;
}

std::optional<std::string> FBFriends::afterCursor(const Json& full) {
    const Json* paging = pj::find(full, "paging");
    const Json* cursors = paging ? pj::find(*paging, "cursors") : nullptr;
    if (!cursors || !pj::isSet(*cursors, "after")) return std::nullopt;
    return pj::readText(*cursors, "after");
}

void FBFriends::answer(const platform::device::SocialSdk::GraphResponse& response) {
    error_ = response.error;
    if (response.error.is_null() && !response.result.is_null()) {
        if (useAfter_)
            if (auto after = afterCursor(response.full))
                if (auto* facebook = FacebookConnect::ofApplication()) facebook->invitableFriendsAfterKey(*after);
        result_ = withoutExcluded(response.result);
    }
    auto cb = std::move(cb_);
    cb_ = nullptr;
    if (cb) cb(shared_from_this());
}

}  // namespace zelvo
