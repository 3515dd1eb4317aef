#pragma once

#include <any>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/json/Json.h"
#include "platform/net/HttpClient.h"
#include "utils/connections/HttpTransport.h"

namespace zelvo {

class BaseResponse;
class ServerResponses;

// The command connection of the HTTP API, one for the run. Commands wait in one queue and go
// out one at a time, in the order given, on one transfer: the next is sent only once the
// answer of the one in flight has been handled and announced (or it failed). Every command is
// a GET with its variables on the query ("?&access_token=...&cc=...&..."), except "LOG", a
// POST with the token also on the URL. A failed command is not retried and has no answer
// event; its sender hears of it only through its failure callback, when it gave one. An error
// answer of a command (`error` or `errors` at its top level) still reaches its handler and its
// listeners, and also opens the server error window; of the failures, only the player record's
// ("USERS") opens it.
class HTTPConnect : public std::enable_shared_from_this<HTTPConnect> {
    struct Key {};

public:
    using Json = platform::json::Json;
    using OnFail = std::function<void(const Json& failure)>;
    // Hears the answer of its own request only: the handler that read it, once it has run and
    // the answer event has gone to the router's listeners.
    using OnAnswer = std::function<void(const std::shared_ptr<BaseResponse>& handler)>;

    // The player-record command: the one command whose failure to reach the server the player
    // is told of (the server error window).
    static constexpr const char* USERS = "USERS";

    // The API base, to which both routes append their paths (the launch parameter "serverPath"
    // sets it; it ends with "/"). This route appends as it is.
    static const std::string& serverPath();
    static void serverPath(std::string value);

    // The single command connection, made on first use.
    static HTTPConnect& connect();

    explicit HTTPConnect(Key);
    HTTPConnect(const HTTPConnect&) = delete;
    HTTPConnect& operator=(const HTTPConnect&) = delete;
    ~HTTPConnect();

    // Appends the command to the queue and sends it at once when nothing is in flight. `base`
    // goes before `path`: the API base when not given, nothing when empty (`path` is then a
    // full URL). `onAnswer` and `context` belong to this request alone: the context reaches both
    // of its handlers, the answer callback hears its answer (a failed request calls `onFail`
    // instead).
    void Request(const std::string& command, const std::string& path, const Json& vars = Json::object(),
                 std::optional<std::string> base = std::nullopt, OnFail onFail = {}, OnAnswer onAnswer = {},
                 std::any context = {});

    // The answer router: listeners register there for a command name.
    ServerResponses& resonseParser() { return *resonseParser_; }

    // The command in flight ("" while idle) and the commands waiting, the one in flight included.
    const std::string& inFlight() const { return inFlight_; }
    std::size_t queued() const { return queue_.size(); }

private:
    struct Entry {
        std::string command;
        std::string path;
        Json vars;
        std::optional<std::string> base;
        OnFail onFail;
        OnAnswer onAnswer;
        std::any context;
    };

    // Sends the head of the queue, unless one is in flight; a command the transport cannot
    // start leaves the queue like one that failed.
    void sendNext();
    platform::net::HttpRequest httpRequestOf(const Entry& entry) const;
    void onStatus(std::uint64_t sequence, int status);
    void answered(std::uint64_t sequence, platform::net::HttpResponse response);
    void failed(std::uint64_t sequence, const Json& failure);
    // Runs `work` for the command in flight, then lets it leave the queue and sends the next,
    // also when `work` throws (the error goes on after that).
    void finish(const std::function<void()>& work);

    std::deque<Entry> queue_;
    std::string inFlight_;
    bool busy_ = false;
    bool sending_ = false;
    std::uint64_t sequence_ = 0;
    std::unique_ptr<HttpTransport::Call> call_;
    std::shared_ptr<ServerResponses> resonseParser_;
};

}  // namespace zelvo
