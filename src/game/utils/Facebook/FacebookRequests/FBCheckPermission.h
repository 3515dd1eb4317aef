#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/device/SocialSdk.h"

namespace zelvo {

// Whether the player granted the named permissions, as the Graph's "me/permissions" tells:
// false at the first listed one whose status is not "granted"; a named permission the list does
// not hold counts as granted, and so does a failed request. No names: false at once, nothing
// asked. `next` hears once.
class FBCheckPermission : public std::enable_shared_from_this<FBCheckPermission> {
public:
    static constexpr const char* PATH = "me/permissions";

    static std::shared_ptr<FBCheckPermission> start(std::function<void(bool granted)> next,
                                                    std::vector<std::string> permissions);

    // Made by `start`, which sends the request.
    FBCheckPermission(std::function<void(bool granted)> next, std::vector<std::string> permissions);

private:
    void answer(const platform::device::SocialSdk::GraphResponse& response);

    std::function<void(bool)> next_;
    std::vector<std::string> permissions_;
};

}  // namespace zelvo
