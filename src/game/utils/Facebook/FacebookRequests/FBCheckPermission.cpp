#include "utils/Facebook/FacebookRequests/FBCheckPermission.h"

#include <algorithm>
#include <utility>

#include "utils/Facebook/FacebookConnect.h"

namespace zelvo {

namespace pj = platform::json;

std::shared_ptr<FBCheckPermission> FBCheckPermission::start(std::function<void(bool)> next,
                                                            std::vector<std::string> permissions) {
    auto request = std::make_shared<FBCheckPermission>(std::move(next), std::move(permissions));
    if (request->permissions_.empty()) {
        auto call = std::move(request->next_);
        request->next_ = nullptr;
        if (call) call(false);
        return request;
    }
    if (auto* facebook = FacebookConnect::ofApplication())
        facebook->graphRequest(PATH, {}, "GET",
                               [request](const platform::device::SocialSdk::GraphResponse& r) { request->answer(r); });
    return request;
}

FBCheckPermission::FBCheckPermission(std::function<void(bool)> next, std::vector<std::string> permissions)
    : next_(std::move(next)), permissions_(std::move(permissions)) {}

void FBCheckPermission::answer(const platform::device::SocialSdk::GraphResponse& response) {
    bool granted = true;
    if (response.error.is_null() && response.result.is_array()) {
        for (const auto& entry : response.result) {
            const std::string name = pj::readText(entry, "permission");
            if (std::find(permissions_.begin(), permissions_.end(), name) == permissions_.end()) continue;
            if (pj::readText(entry, "status") != "granted") {
                granted = false;
                break;
            }
        }
    }
    auto call = std::move(next_);
    next_ = nullptr;
    if (call) call(granted);
}

}  // namespace zelvo
