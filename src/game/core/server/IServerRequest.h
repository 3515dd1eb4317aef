#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/json/Json.h"
#include "utils/connections/BaseResponse.h"
#include "utils/connections/ResponseEnvelope.h"

namespace zelvo {

// A request of the preset route, completed fluently and started once. It ends exactly once:
// with the success callback (which gets the whole answer, application errors included), with
// the failure callback (which gets the record {error, message}) or silently without one.
class IServerRequest {
public:
    using Json = platform::json::Json;
    using OnSuccess = std::function<void(const ResponseEnvelope& envelope)>;
    using OnFail = std::function<void(const Json& failure)>;

    virtual ~IServerRequest() = default;

    // The URL becomes the API base followed by `path`; given parameters replace the map; both
    // callbacks are set (to none when not given).
    virtual IServerRequest& build(const std::string& path, std::optional<Json> params = std::nullopt,
                                  OnSuccess onSuccess = {}, OnFail onFail = {}) = 0;
    // Adds a parameter, or replaces the one of that key where it stands.
    virtual IServerRequest& addParam(const std::string& key, Json value) = 0;
    // Replaces the whole map; anything but an object changes nothing.
    virtual IServerRequest& setParams(const Json& params) = 0;
    // Replaces the path under the API base.
    virtual IServerRequest& setUrl(const std::string& path) = 0;
    virtual IServerRequest& setMethod(const std::string& method) = 0;
    virtual IServerRequest& setRepeat(std::int32_t count) = 0;
    virtual IServerRequest& setResponder(std::shared_ptr<BaseResponse> responder) = 0;
    virtual IServerRequest& setOnSuccess(OnSuccess callback) = 0;
    virtual IServerRequest& setOnFail(OnFail callback) = 0;
    // Sends the request; a second call does nothing.
    virtual void start() = 0;

    virtual std::int32_t repeat() const = 0;
    virtual const OnSuccess& onSuccess() const = 0;
    virtual const OnFail& onFail() const = 0;
    virtual const std::shared_ptr<BaseResponse>& responder() const = 0;
    virtual const std::string& url() const = 0;
    virtual const Json& params() const = 0;
    virtual const std::string& method() const = 0;
};

}  // namespace zelvo
