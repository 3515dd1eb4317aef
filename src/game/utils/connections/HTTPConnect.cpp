/*
 * Runs commands one at a time from a queue: `Request` appends an entry, `sendNext` starts the
 * head, and the transport's callbacks lead to `answered` or `failed`, which end in `finish`; that
 * drops the head and starts the next. The head stays in the queue while in flight, because its
 * callbacks and context are read from there when the outcome arrives. `busy_` marks a command in
 * flight, and `sequence_` numbers the transfers so that a late callback of an earlier one is
 * ignored.
 */
#include "utils/connections/HTTPConnect.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "utils/connections/BaseResponse.h"
#include "utils/connections/ResponseEnvelope.h"
#include "utils/connections/ServerRequest.h"
#include "utils/connections/ServerResponses.h"
#include "utils/globals/MainServerVars.h"
#include "utils/globals/user/Player.h"

namespace zelvo {

namespace net = platform::net;
namespace pj = platform::json;

namespace {
std::string& base() {
    static std::string value;
    return value;
}

HTTPConnect::Json failureRecord(HTTPConnect::Json error, HTTPConnect::Json message) {
    return HTTPConnect::Json{{"error", std::move(error)}, {"message", std::move(message)}};
}
}  // namespace

const std::string& HTTPConnect::serverPath() { return base(); }
void HTTPConnect::serverPath(std::string value) { base() = std::move(value); }

HTTPConnect& HTTPConnect::connect() {
    // Owned by a `shared_ptr` because `sendNext` uses `weak_from_this` and `finish` uses
    // `shared_from_this`.
    static const std::shared_ptr<HTTPConnect> instance = std::make_shared<HTTPConnect>(Key{});
    return *instance;
}

HTTPConnect::HTTPConnect(Key) : resonseParser_(std::make_shared<ServerResponses>()) {}

HTTPConnect::~HTTPConnect() = default;

void HTTPConnect::Request(const std::string& command, const std::string& path, const Json& vars,
                          std::optional<std::string> base, OnFail onFail, OnAnswer onAnswer, std::any context) {
    // Variables that are not an object become an empty one, so `httpRequestOf` can walk them as
    // named parameters.
    queue_.push_back(Entry{command, path, vars.is_object() ? vars : Json::object(), std::move(base), std::move(onFail),
                           std::move(onAnswer), std::move(context)});
    sendNext();
}

net::HttpRequest HTTPConnect::httpRequestOf(const Entry& entry) const {
    // Read when the command leaves, not when it was queued, so one that waited goes out with the
    // token current by then.
    const std::string& token = MainServerVars::user().authKey();
    std::string url = (entry.base ? *entry.base : serverPath()) + entry.path;

    // The token and the cache-buster first; a parameter of the same name takes its place.
    net::Params vars{{"access_token", token}, {"cc", HttpTransport::cacheBuster()}};
    for (const auto& item : entry.vars.items()) {
        const std::string& key = item.key();
        std::string text = pj::toText(item.value());
        // With variables cc "5" and id "7" the list becomes access_token, cc=5, id=7: the given cc
        // replaces the random one in place, and id is appended.
        auto same = std::find_if(vars.begin(), vars.end(), [&](const auto& p) { return p.first == key; });
        if (same != vars.end())
            same->second = std::move(text);
        else
            vars.emplace_back(key, std::move(text));
    }

    if (entry.command == ServerRequest::LOG) return net::HttpRequest::post(url, std::move(vars), {{"access_token", token}});
    // "?&" before the variables; a link that has a query of its own gets them after "&".
    if (url.find('?') == std::string::npos)
        url += "?&";
    else if (url.back() != '&')
        url += '&';
    // By now "users/7" has become "users/7?&", "list?page=2" has become "list?page=2&", and a link
    // already ending in "&" is unchanged.
    return net::HttpRequest::get(std::move(url), std::move(vars));
}

void HTTPConnect::sendNext() {
    // One loop sends; a failure inside it that asks for the next command leaves that to the loop.
    if (sending_) return;
    sending_ = true;
    while (!busy_ && !queue_.empty()) {
        busy_ = true;
        inFlight_ = queue_.front().command;
        const std::uint64_t sequence = ++sequence_;
        // Weak, so a pending transfer does not keep the connection alive, and callbacks that come
        // after its end do nothing.
        std::weak_ptr<HTTPConnect> weak = weak_from_this();
        net::HttpHandlers handlers{
            [weak, sequence](int status) {
                if (auto self = weak.lock()) self->onStatus(sequence, status);
            },
            [weak, sequence](net::HttpResponse response) {
                if (auto self = weak.lock()) self->answered(sequence, std::move(response));
            },
            [weak, sequence](const net::HttpFailure& failure) {
                if (auto self = weak.lock()) self->failed(sequence, failureRecord(failure.code, failure.message));
            },
        };
        // The hold is stored for as long as the transfer runs, since dropping it ends the
        // transfer. This relies on `send` not reporting from inside itself: `finish` would then
        // reset `call_` before this assignment filled it again.
        call_ = HttpTransport::current().send(httpRequestOf(queue_.front()), std::move(handlers));
        if (!call_) {
            try {
                failed(sequence, failureRecord(0, "the request could not be started"));
            } catch (...) {
                // `finish` rethrows what a listener threw; were the flag left set on this way out,
                // no later command would be sent.
                sending_ = false;
                throw;
            }
        }
    }
    sending_ = false;
}

void HTTPConnect::onStatus(std::uint64_t sequence, int status) {
    // `busy_` is checked too, because `sequence_` keeps its value after `finish` until the next
    // transfer starts.
    if (sequence != sequence_ || !busy_ || inFlight_ == ServerRequest::LOG) return;
    resonseParser_->parsStatusEvent(inFlight_, status, queue_.front().context);
}

void HTTPConnect::answered(std::uint64_t sequence, net::HttpResponse response) {
    if (sequence != sequence_ || !busy_) return;
    std::optional<Json> parsed = pj::parse(response.body);
    // The HTTP status does not decide here: any JSON object counts as an answer. An HTML page sent
    // with status 200 takes the failure path, with 200 as the record's `error`.
    if (!parsed || !parsed->is_object()) {
        failed(sequence, failureRecord(response.status, "the answer is not a JSON object"));
        return;
    }
    const std::string command = inFlight_;
    if (command == ServerRequest::LOG) {
        // No work is passed, so neither a handler nor `onAnswer` runs for a log command; it only
        // leaves the queue.
        finish({});
        return;
    }
    const ResponseEnvelope envelope(std::move(*parsed));
    OnAnswer onAnswer = std::move(queue_.front().onAnswer);
    const std::any context = queue_.front().context;
    finish([&] {
        // The window first, so a listener that throws cannot keep the player from being told.
        if (ServerResponses::isErrorAnswer(envelope)) resonseParser_->parsError(command, envelope.record());
        // If the router throws, `onAnswer` is not called, and `finish` passes the error on.
        const auto handler = resonseParser_->parsResponse(command, envelope, context);
        if (onAnswer) onAnswer(handler);
    });
}

void HTTPConnect::failed(std::uint64_t sequence, const Json& failure) {
    if (sequence != sequence_ || !busy_) return;
    OnFail onFail = std::move(queue_.front().onFail);
    const std::string command = inFlight_;
    finish([&] {
        if (command == USERS) resonseParser_->parsError(command, failure);
        if (onFail) onFail(failure);
    });
}

void HTTPConnect::finish(const std::function<void()>& work) {
    // Keeps the connection while its listeners run (one of them may be the last holder in a test).
    auto keep = shared_from_this();
    // Held back until the queue has moved on; let out at once, it would leave `busy_` set and
    // block every later command.
    std::exception_ptr error;
    if (work) {
        try {
            work();
        } catch (...) {
            error = std::current_exception();
        }
    }
    // `work` ran with `busy_` still true, so commands its listeners requested were only queued,
    // and `pop_front` still removes the finished one.
    call_.reset();
    queue_.pop_front();
    inFlight_.clear();
    busy_ = false;
    sendNext();
    if (error) std::rethrow_exception(error);
}

}  // namespace zelvo
