#include "utils/Facebook/FacebookConnect.h"

#include <utility>

#include "Zelvo.h"

namespace zelvo {

namespace {
std::string& appId() {
    static std::string value;
    return value;
}
}  // namespace

const std::string& FacebookConnect::APP_ID() { return appId(); }
void FacebookConnect::APP_ID(std::string value) { appId() = std::move(value); }

void FacebookConnect::ShareOnFeed(const std::string& object_id, const std::string& object_param_name,
                                  const std::string& space) {
    auto* app = Zelvo::zelvo();
    if (!app) return;
    app->socialSdk().graphRequest(space, {{"fb:explicitly_shared", "true"}, {object_param_name, object_id}}, "POST",
                                  [](const platform::device::SocialSdk::GraphResponse&) {});
}

}  // namespace zelvo
