#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/json/Json.h"
#include "utils/connections/BaseResponse.h"

namespace zelvo {

// A fixed description of one call of the game server's HTTP API. Each field may be absent:
// a preset without `method` is sent with "GET", one without `repeat` is tried once, one without
// `responder` hands its answer to the success callback alone.
struct RequestPreset {
    // Makes a fresh answer handler for each request.
    using Responder = std::function<std::shared_ptr<BaseResponse>()>;

    // The path under the API base, without a leading slash.
    std::optional<std::string> url;
    std::optional<std::string> type;
    std::optional<std::string> method;
    std::optional<std::int32_t> repeat;
    Responder responder;
    // Parameters of every request made from the preset (an object).
    std::optional<platform::json::Json> params;

    // The responder that makes handlers of kind H.
    template <class H>
    static Responder kind() {
        return [] { return std::make_shared<H>(); };
    }
};

}  // namespace zelvo
