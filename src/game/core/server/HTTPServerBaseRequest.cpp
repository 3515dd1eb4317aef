/*
 * Carries one API call from its fluent setup to a single outcome, resending failed attempts on the
 * way. start() freezes the parameters into an HTTP request, sendAttempt() hands it to the
 * transport, and the handlers lead to onStatus(), answered() or attemptFailed(). Attempts are
 * numbered so that late events of an older one are ignored. Both endings move their callbacks out,
 * call release() and only then call back, so a callback meets a request that is already over.
 */
#include "core/server/HTTPServerBaseRequest.h"

#include <utility>

#include "utils/connections/HTTPConnect.h"
#include "utils/globals/MainServerVars.h"
#include "utils/globals/user/Player.h"

namespace zelvo {

namespace net = platform::net;
namespace pj = platform::json;

namespace {
constexpr int SERVER_ERROR = 500;

IServerRequest::Json failureRecord(IServerRequest::Json error, IServerRequest::Json message) {
    return IServerRequest::Json{{"error", std::move(error)}, {"message", std::move(message)}};
}
}  // namespace

HTTPServerBaseRequest::HTTPServerBaseRequest() = default;

std::string HTTPServerBaseRequest::apiBase() {
    // An empty base becomes "/". It has to be tested first, since back() on an empty string is
    // undefined.
    std::string base = HTTPConnect::serverPath();
    if (base.empty() || base.back() != '/') base.push_back('/');
    return base;
}

IServerRequest& HTTPServerBaseRequest::build(const std::string& path, std::optional<Json> params,
                                             OnSuccess onSuccess, OnFail onFail) {
    url_ = apiBase() + path;
    if (params) setParams(*params);
    onSuccess_ = std::move(onSuccess);
    onFail_ = std::move(onFail);
    return *this;
}

IServerRequest& HTTPServerBaseRequest::addParam(const std::string& key, Json value) {
    params_[key] = std::move(value);
    return *this;
}

IServerRequest& HTTPServerBaseRequest::setParams(const Json& params) {
    if (params.is_object()) params_ = params;
    return *this;
}

IServerRequest& HTTPServerBaseRequest::setUrl(const std::string& path) {
    url_ = apiBase() + path;
    return *this;
}

IServerRequest& HTTPServerBaseRequest::setMethod(const std::string& method) {
    method_ = method;
    return *this;
}

IServerRequest& HTTPServerBaseRequest::setRepeat(std::int32_t count) {
    repeat_ = count;
    return *this;
}

IServerRequest& HTTPServerBaseRequest::setResponder(std::shared_ptr<BaseResponse> responder) {
    responder_ = std::move(responder);
    return *this;
}

IServerRequest& HTTPServerBaseRequest::setOnSuccess(OnSuccess callback) {
    onSuccess_ = std::move(callback);
    return *this;
}

IServerRequest& HTTPServerBaseRequest::setOnFail(OnFail callback) {
    onFail_ = std::move(callback);
    return *this;
}

void HTTPServerBaseRequest::start() {
    // The flag is never cleared, so a request that has ended cannot be started again either.
    if (started_) return;
    started_ = true;
    // The token as it is now; later attempts resend this very request.
    net::Params fields{{"access_token", MainServerVars::user().authKey()}, {"cc", HttpTransport::cacheBuster()}};
    // Parameters are copied as text here, so a change made after start() no longer reaches the
    // server.
    for (const auto& [key, value] : params_.items()) fields.emplace_back(key, pj::toText(value));
    // The comparison is exact: any other method text, "post" included, is sent as GET.
    if (method_ == "POST")
        request_ = net::HttpRequest::post(url_, std::move(fields));
    else
        request_ = net::HttpRequest::get(url_, std::move(fields));
    sendAttempt();
}

void HTTPServerBaseRequest::sendAttempt() {
    // If attempt 1 fails with status 500, the resend raises attempt_ to 2; a late answer to
    // attempt 1 then compares 1 with 2 and is dropped.
    const std::uint64_t attempt = ++attempt_;
    // Needs the request to be owned by a shared_ptr, as the factory makes it; otherwise
    // shared_from_this() throws.
    auto self = shared_from_this();
    // Each handler checks that its attempt is still the current one, so nothing of an abandoned
    // attempt can reach the request.
    net::HttpHandlers handlers{
        [self, attempt](int status) {
            if (self->attempt_ == attempt && !self->ended_) self->onStatus(status);
        },
        [self, attempt](net::HttpResponse response) {
            if (self->attempt_ == attempt && !self->ended_) self->answered(std::move(response));
        },
        [self, attempt](const net::HttpFailure& failure) {
            if (self->attempt_ == attempt && !self->ended_)
                self->attemptFailed(failureRecord(failure.code, failure.message));
        },
    };
    call_ = HttpTransport::current().send(*request_, std::move(handlers));
    // A transfer that never began takes the same path as a failed one and uses up the retry
    // allowance too.
    if (!call_) attemptFailed(failureRecord(0, "the request could not be started"));
}

void HTTPServerBaseRequest::onStatus(int status) {
    if (status != SERVER_ERROR) return;
    // The attempt has failed; what the transfer would still deliver is of no use.
    call_.reset();
    attemptFailed(failureRecord(SERVER_ERROR, SERVER_ERROR));
}

void HTTPServerBaseRequest::attemptFailed(const Json& failure) {
    // repeat_ counts resends, not sends. With 2, the first two failures are sent again and the
    // third is reported, three sends in all.
    if (repeat_ > 0 && retries_ < repeat_) {
        ++retries_;
        sendAttempt();
        return;
    }
    // Taken out first because release() empties onFail_.
    OnFail onFail = std::move(onFail_);
    // release() drops the transfer, whose handlers may hold the last references to this request;
    // this one keeps it alive until the method returns.
    auto keep = shared_from_this();
    release();
    if (onFail) onFail(failure);
}

void HTTPServerBaseRequest::answered(net::HttpResponse response) {
    auto keep = shared_from_this();
    std::optional<Json> parsed = pj::parse(response.body);
    // Valid JSON that is an array or a plain value also fails here. It goes directly to the
    // failure callback, bypassing attemptFailed() and its retries.
    if (!parsed || !parsed->is_object()) {
        OnFail onFail = std::move(onFail_);
        release();
        if (onFail) onFail(failureRecord(response.status, "the answer is not a JSON object"));
        return;
    }
    const ResponseEnvelope envelope(std::move(*parsed));
    std::shared_ptr<BaseResponse> responder = std::move(responder_);
    OnSuccess onSuccess = std::move(onSuccess_);
    release();
    // The responder takes the envelope before the success callback runs, so the callback can rely
    // on that having happened.
    if (responder) responder->takeAnswer(envelope);
    if (onSuccess) onSuccess(envelope);
}

void HTTPServerBaseRequest::release() {
    // Set before the transfer is dropped, so a handler called during the teardown already sees the
    // request as ended.
    ended_ = true;
    call_.reset();
    request_.reset();
    onSuccess_ = {};
    onFail_ = {};
    responder_.reset();
    params_ = Json::object();
}

}  // namespace zelvo
