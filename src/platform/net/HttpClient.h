#pragma once
// The HTTP client of the platform: libcurl's multi interface on one I/O thread per client, with
// every outcome handed to the runtime's loop through Runtime::post, so handlers run on the game's
// thread, one at a time.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/core/Runtime.h"
#include "platform/net/UrlEncoding.h"

namespace platform::net {

enum class HttpMethod { Get, Post };

/// One request. The pairs of `query` and `form` are raw texts: the client encodes them once.
struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    /// An absolute http:// or https:// URL; it may already carry a query of its own.
    std::string url;
    /// Appended to the URL's query, in order (after "&" when the URL already has a query).
    Params query;
    /// POST only: the application/x-www-form-urlencoded body, in order.
    Params form;
    /// Follow 3xx answers that carry a Location (to http or https only, at most 10 times); the
    /// handlers then hear only of the final answer.
    bool followRedirects = false;

    static HttpRequest get(std::string url, Params query = {});
    static HttpRequest post(std::string url, Params form = {}, Params query = {});
};

enum class HttpFailureKind {
    Io,        ///< the connection failed, broke or was refused; the answer was cut off or absent
    Security,  ///< TLS could not be set up or the peer's certificate was refused; a refused scheme
    Timeout,   ///< the idle or the total time-out of the client ended the transfer
};

/// A transfer that ended without a complete answer.
struct HttpFailure {
    HttpFailureKind kind = HttpFailureKind::Io;
    /// The transport's numeric code (libcurl's CURLcode; 28 for the client's own time-outs).
    int code = 0;
    /// Its description, with secrets hidden.
    std::string message;
};

/// A complete answer, whatever its status.
struct HttpResponse {
    int status = 0;
    std::string body;
};

/// What a transfer reports. `onStatus` comes first, once the status line and headers arrived;
/// then exactly one of `onComplete` (the whole body, for every status) and `onFailure`. A failure
/// may follow a status when the answer breaks off. Any handler may be empty.
struct HttpHandlers {
    std::function<void(int status)> onStatus;
    std::function<void(HttpResponse response)> onComplete;
    std::function<void(const HttpFailure& failure)> onFailure;
};

struct HttpSettings {
    /// A transfer that receives nothing for this long fails with a time-out (0: never).
    std::int64_t idleTimeoutMs = 30000;
    /// A transfer that has not ended this long after it was sent fails with a time-out (0: never).
    std::int64_t totalTimeoutMs = 120000;
    std::string userAgent = "Zelvo";
    /// Log every request and its outcome, not only failures.
    bool trace = false;
    /// Where log lines go (secrets already hidden); std::clog when empty.
    std::function<void(const std::string& line)> log;
};

class HttpClient;
namespace detail {
class HttpClientCore;
}

/// The caller's hold on one transfer. Cancelling it, or letting it go out of scope, ends the
/// transfer and guarantees that none of its handlers runs afterwards; so an object that keeps its
/// transfer as a member never hears of it after it is gone. `detach()` lets it run unowned.
class HttpTransfer {
  public:
    HttpTransfer() = default;
    HttpTransfer(HttpTransfer&& other) noexcept;
    HttpTransfer& operator=(HttpTransfer&& other) noexcept;
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;
    ~HttpTransfer() { cancel(); }

    /// Ends the transfer now if it is still running; no handler of it runs after this.
    void cancel();
    /// Gives up the hold: the transfer runs to its end and reports as usual.
    void detach();
    /// Whether the transfer is still running (its last handler has not been called).
    bool active() const;
    std::uint64_t id() const { return id_; }

  private:
    friend class HttpClient;
    HttpTransfer(std::weak_ptr<detail::HttpClientCore> core, std::uint64_t id)
        : core_(std::move(core)), id_(id) {}

    std::weak_ptr<detail::HttpClientCore> core_;
    std::uint64_t id_ = 0;
};

/// Runs any number of transfers in parallel. Handlers run on the loop of the runtime it was made
/// with; the idle and total time-outs are timed by that runtime's clock (so the virtual clock of a
/// test moves them). The client must be destroyed before its runtime; destroying it ends every
/// transfer without calling their handlers.
class HttpClient {
  public:
    explicit HttpClient(HttpSettings settings = {});
    HttpClient(core::Runtime& runtime, HttpSettings settings = {});
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    /// The client made last and still alive; nullptr when there is none.
    static HttpClient* current();

    /// Starts a transfer. Nothing is reported before this returns: every outcome, even a URL that
    /// cannot be used, comes later through the loop. Throws std::invalid_argument for a GET with
    /// a form body.
    [[nodiscard]] HttpTransfer send(HttpRequest request, HttpHandlers handlers);

    /// The transfers still running.
    std::size_t inFlight() const;
    /// Ends every running transfer without calling its handlers.
    void cancelAll();

    const HttpSettings& settings() const;
    /// New settings apply to transfers sent from now on.
    void settings(HttpSettings settings);

  private:
    std::shared_ptr<detail::HttpClientCore> core_;
    HttpClient* previous_ = nullptr;
};

}  // namespace platform::net
