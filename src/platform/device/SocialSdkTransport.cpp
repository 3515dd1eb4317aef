#include "platform/device/SocialSdk.h"

namespace platform::device {

// Graph requests travel over the platform's HTTP client once it is linked in; until then every
// request answers with a transport error on the loop's next turn.
SocialSdk::Transport defaultGraphTransport() {
    return [](const std::string&, const std::string&, const SocialSdk::Params&, SocialSdk::TransportReply reply) {
        platform::core::Runtime::get().post([reply] { reply(0, "", "no HTTP transport"); });
    };
}

}  // namespace platform::device
