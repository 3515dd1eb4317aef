#pragma once

#include <memory>
#include <optional>

#include "core/server/IServerRequest.h"
#include "platform/net/HttpClient.h"
#include "utils/connections/HttpTransport.h"

namespace zelvo {

// The JSON request over HTTP of the preset route. Every request owns its own transfer, so any
// number run side by side. While it is in flight the transfer's handlers keep it alive; at its
// end it lets go of its transfer, callbacks, parameters and handler. Made by `ServerFactory`.
//
// A failed attempt (a transport failure, or HTTP status 500 as soon as the status is known) is
// sent again at once, the very same request with the same cache-buster, while the allowance
// `repeat` lasts; then the failure callback hears of the last failure. An answer that is not a
// JSON object is a failure too, and is not sent again: the server did answer.
class HTTPServerBaseRequest final : public IServerRequest,
                                    public std::enable_shared_from_this<HTTPServerBaseRequest> {
public:
    HTTPServerBaseRequest();

    IServerRequest& build(const std::string& path, std::optional<Json> params = std::nullopt,
                          OnSuccess onSuccess = {}, OnFail onFail = {}) override;
    IServerRequest& addParam(const std::string& key, Json value) override;
    IServerRequest& setParams(const Json& params) override;
    IServerRequest& setUrl(const std::string& path) override;
    IServerRequest& setMethod(const std::string& method) override;
    IServerRequest& setRepeat(std::int32_t count) override;
    IServerRequest& setResponder(std::shared_ptr<BaseResponse> responder) override;
    IServerRequest& setOnSuccess(OnSuccess callback) override;
    IServerRequest& setOnFail(OnFail callback) override;
    void start() override;

    std::int32_t repeat() const override { return repeat_; }
    const OnSuccess& onSuccess() const override { return onSuccess_; }
    const OnFail& onFail() const override { return onFail_; }
    const std::shared_ptr<BaseResponse>& responder() const override { return responder_; }
    const std::string& url() const override { return url_; }
    const Json& params() const override { return params_; }
    const std::string& method() const override { return method_; }

    // The API base with exactly one "/" before the path.
    static std::string apiBase();

private:
    void sendAttempt();
    void onStatus(int status);
    void attemptFailed(const Json& failure);
    void answered(platform::net::HttpResponse response);
    // Ends the request: drops the transfer, callbacks, parameters and handler.
    void release();

    std::string url_;
    Json params_ = Json::object();
    std::string method_ = "GET";
    std::int32_t repeat_ = 0;
    std::int32_t retries_ = 0;
    OnSuccess onSuccess_;
    OnFail onFail_;
    std::shared_ptr<BaseResponse> responder_;

    // Built once, at the first start; every attempt sends it again.
    std::optional<platform::net::HttpRequest> request_;
    std::unique_ptr<HttpTransport::Call> call_;
    std::uint64_t attempt_ = 0;
    bool started_ = false;
    bool ended_ = false;
};

}  // namespace zelvo
