/*
 * Runs HTTP requests with libcurl on one background thread per client and reports to the caller's
 * handlers on the runtime's thread. A send prepares the curl handle on the loop thread and queues
 * it as a command; the I/O thread adds it to its multi handle, drives it, and posts status,
 * activity and outcome back by id. The loop side keeps an entry per unfinished transfer, and a
 * posted result whose entry is gone is ignored, which is how cancelled transfers stay silent.
 * Transfer handles refer to the shared core weakly, so they may outlive the client.
 */
#include "platform/net/HttpClient.h"

#include <curl/curl.h>

#include <strings.h>

#include <cstring>
#include <iostream>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <unordered_map>
#include <vector>

#include "platform/net/Redact.h"

namespace platform::net {

namespace {

// The client made last; each client remembers the one before it, so they form a stack.
HttpClient* gCurrent = nullptr;

// A transfer's outcome as the I/O thread saw it.
struct Outcome {
    CURLcode code = CURLE_OK;
    int status = 0;
    std::string body;
    std::string detail;  // libcurl's error text for this transfer
};

// Sorts curl's codes into the kinds callers see. An unsupported protocol counts as Security
// because the handle admits only http and https, so a redirect to another scheme ends there too.
// Codes not listed are plain I/O errors.
HttpFailureKind kindOf(CURLcode code) {
    switch (code) {
        case CURLE_OPERATION_TIMEDOUT:
            return HttpFailureKind::Timeout;
        case CURLE_UNSUPPORTED_PROTOCOL:
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_ENGINE_NOTFOUND:
        case CURLE_SSL_ENGINE_SETFAILED:
        case CURLE_SSL_CERTPROBLEM:
        case CURLE_SSL_CIPHER:
        case CURLE_SSL_ENGINE_INITFAILED:
        case CURLE_USE_SSL_FAILED:
        case CURLE_SSL_CACERT_BADFILE:
        case CURLE_SSL_SHUTDOWN_FAILED:
        case CURLE_SSL_CRL_BADFILE:
        case CURLE_SSL_ISSUER_ERROR:
        case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
        case CURLE_SSL_INVALIDCERTSTATUS:
        case CURLE_SSL_CLIENTCERT:
            return HttpFailureKind::Security;
        default:
            return HttpFailureKind::Io;
    }
}

const char* kindName(HttpFailureKind kind) {
    switch (kind) {
        case HttpFailureKind::Security:
            return "security error";
        case HttpFailureKind::Timeout:
            return "time-out";
        case HttpFailureKind::Io:
            break;
    }
    return "I/O error";
}

std::string fullUrl(const HttpRequest& request) {
    // Without extra parameters the URL is returned untouched, fragment included.
    if (request.query.empty()) return request.url;
    std::string url = request.url;
    const auto hash = url.find('#');
    if (hash != std::string::npos) url.erase(hash);
    if (url.find('?') == std::string::npos)
        url.push_back('?');
    else if (url.back() != '?' && url.back() != '&')
        url.push_back('&');
    return url + encodeParams(request.query);
}

void initCurlOnce() {
    static std::once_flag once;
    // If the initialisation throws, call_once leaves the flag unset and the next client tries
    // again.
    std::call_once(once, [] {
        if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK)
            throw std::runtime_error("libcurl cannot start");
    });
}

}  // namespace

namespace detail {

// The shared state of one client. Members marked "loop" are used on the runtime's thread only,
// those marked "I/O" on the I/O thread only; the command queue between them is locked.
class HttpClientCore : public std::enable_shared_from_this<HttpClientCore> {
  public:
    HttpClientCore(core::Runtime& runtime, HttpSettings settings)
        : runtime_(runtime), runtimeLife_(runtime.lifeToken()), settings_(std::move(settings)) {}

    // Stopping a second time does nothing, so it does not matter that HttpClient's destructor has
    // usually done it already.
    ~HttpClientCore() { stop(); }

    // Separate from the constructor because the I/O thread calls weak_from_this, which works only
    // once a shared pointer owns the object. The multi handle must exist before the thread that
    // uses it.
    void start() {
        initCurlOnce();
        multi_ = curl_multi_init();
        if (!multi_) throw std::runtime_error("libcurl: cannot make a multi handle");
        thread_ = std::thread([this] { ioLoop(); });
    }

    // Ends the I/O thread and forgets every transfer without reporting.
    void stop() {
        // Clears the loop side first, so that results already posted find no entry and call no
        // handler.
        cancelAll();
        if (thread_.joinable()) {
            {
                std::lock_guard<std::mutex> lock(mutex_);
                quit_ = true;
            }
            // The thread may be asleep in curl_multi_poll; waking it makes it see `quit_` at once.
            curl_multi_wakeup(multi_);
            thread_.join();
        }
        // Only after the join, since the I/O thread uses the multi handle up to its end.
        if (multi_) curl_multi_cleanup(multi_);
        multi_ = nullptr;
    }

    // ------------------------------------------------------------ loop side

    std::uint64_t send(HttpRequest request, HttpHandlers handlers) {
        // Thrown before an id is taken or anything is registered, so a rejected request leaves no
        // trace.
        if (request.method == HttpMethod::Get && !request.form.empty())
            throw std::invalid_argument("HttpClient: a GET request carries no form body");
        // Ids start at 1; HttpTransfer uses 0 for a handle that refers to nothing.
        const std::uint64_t id = nextId_++;
        auto io = std::make_unique<IoTransfer>();
        io->followRedirects = request.followRedirects;
        io->id = id;
        // A plain pointer is enough: only the I/O thread follows it, and `stop` joins that thread
        // before the core is destroyed.
        io->core = this;
        const std::string url = fullUrl(request);
        const bool post = request.method == HttpMethod::Post;
        const std::string body = post ? encodeParams(request.form) : std::string();

        Pending pending;
        pending.handlers = std::make_shared<HttpHandlers>(std::move(handlers));
        // Redacted once here, so that each later log line can use the text as it is.
        pending.what = std::string(post ? "POST " : "GET ") + redactSecrets(url);
        pending.sentAt = runtime_.nowMs();
        if (settings_.trace) {
            std::string line = "#" + std::to_string(id) + " " + pending.what;
            if (post) line += " form: " + cut(redactSecrets(body), 300);
            log(line);
        }
        if (!setUp(*io, url, post, body)) {
            io.reset();
            // Reported through the loop like any other outcome, never from within send().
            Outcome outcome;
            outcome.code = CURLE_OUT_OF_MEMORY;
            outcome.detail = "the request could not be set up";
            // `onDone` ignores unknown ids, so the entry has to be there when the posted outcome
            // runs. The I/O thread never hears of this transfer, and no timer is started for it.
            pending_.emplace(id, std::move(pending));
            postOutcome(id, std::move(outcome));
            return id;
        }
        pending_.emplace(id, std::move(pending));
        // Finds the transfer by its id, so it must follow the insertion above.
        armIdle(id);
        if (settings_.totalTimeoutMs > 0) {
            // The timer holds the id and a weak pointer instead of a reference to the entry, which
            // may have been erased by the time it fires.
            pending_[id].totalTimer =
                runtime_.setTimeout(settings_.totalTimeoutMs, [weak = weak_from_this(), id] {
                    if (auto self = weak.lock()) self->timedOut(id, false);
                });
        }
        // From here on the I/O thread owns the IoTransfer, and the loop side must not touch it
        // again.
        enqueue(Command{Command::Add, id, std::move(io)});
        return id;
    }

    // Calls no handler. An id that is unknown, finished or already cancelled is ignored, so
    // repeated calls do no harm.
    void cancel(std::uint64_t id) {
        auto it = pending_.find(id);
        if (it == pending_.end()) return;
        clearTimers(it->second);
        if (settings_.trace) log("#" + std::to_string(id) + " " + it->second.what + ": cancelled");
        pending_.erase(it);
        // Commands are taken in order, so the I/O thread always meets the Add of this transfer
        // before its Cancel.
        enqueue(Command{Command::Cancel, id, nullptr});
    }

    void cancelAll() {
        std::vector<std::uint64_t> ids;
        // The ids are copied first because `cancel` erases entries, which would invalidate the
        // iteration over the map.
        for (auto& [id, p] : pending_) ids.push_back(id);
        for (auto id : ids) cancel(id);
    }

    bool active(std::uint64_t id) const { return pending_.count(id) != 0; }
    std::size_t inFlight() const { return pending_.size(); }

    const HttpSettings& settings() const { return settings_; }
    // Transfers under way keep the user agent and total time-out they were sent with; the idle
    // time-out is read afresh whenever data restarts its timer.
    void settings(HttpSettings settings) { settings_ = std::move(settings); }

  private:
    // What the loop side knows of a transfer. It exists from send until completion, failure or
    // cancel, and its presence is what `active` reports.
    struct Pending {
        std::shared_ptr<HttpHandlers> handlers;
        std::string what;  // method and URL, secrets hidden
        std::int64_t sentAt = 0;
        core::TimerId idleTimer = 0;
        core::TimerId totalTimer = 0;
        // Limits onStatus to one call, since both the header callback and the final outcome can
        // lead to it.
        bool statusDelivered = false;
    };

    // One transfer as libcurl sees it. The curl handle keeps pointers to this object and its error
    // buffer, so it is held by unique_ptr and never moves in memory.
    struct IoTransfer {
        std::uint64_t id = 0;
        HttpClientCore* core = nullptr;
        CURL* easy = nullptr;
        curl_slist* headers = nullptr;
        std::string body;
        char error[CURL_ERROR_SIZE] = {};
        bool statusPosted = false;
        bool followRedirects = false;
        bool sawLocation = false;  // in the answer whose headers are being read
        bool activity = false;
        bool added = false;

        ~IoTransfer() {
            // The handle goes first because it still refers to the header list.
            if (easy) curl_easy_cleanup(easy);
            if (headers) curl_slist_free_all(headers);
        }
    };

    struct Command {
        enum Kind { Add, Cancel } kind;
        std::uint64_t id;
        // Null for a Cancel, which needs only the id.
        std::unique_ptr<IoTransfer> transfer;
    };

    static std::string cut(std::string text, std::size_t max) {
        // A text over the limit keeps its first `max` characters and gains three dots, so 300
        // gives at most 303.
        if (text.size() > max) text = text.substr(0, max) + "...";
        return text;
    }

    void log(const std::string& line) const {
        const std::string text = "http " + line;
        if (settings_.log)
            settings_.log(text);
        else
            std::clog << text << '\n';
    }

    bool runtimeAlive() const { return !runtimeLife_.expired(); }

    void clearTimers(Pending& p) {
        // `runtime_` is a bare reference; once the runtime has gone, its timers are not touched
        // and only the ids are reset.
        if (runtimeAlive()) {
            if (p.idleTimer) runtime_.clearTimeout(p.idleTimer);
            if (p.totalTimer) runtime_.clearTimeout(p.totalTimer);
        }
        p.idleTimer = p.totalTimer = 0;
    }

    // Starts the idle timer or starts it over, so the time-out counts from the latest reported
    // activity. A setting of zero or less arms nothing.
    void armIdle(std::uint64_t id) {
        auto it = pending_.find(id);
        if (it == pending_.end() || settings_.idleTimeoutMs <= 0) return;
        if (it->second.idleTimer) runtime_.clearTimeout(it->second.idleTimer);
        it->second.idleTimer = runtime_.setTimeout(settings_.idleTimeoutMs, [weak = weak_from_this(), id] {
            if (auto self = weak.lock()) self->timedOut(id, true);
        });
    }

    // Ends a transfer whose idle or total timer fired. The id of the fired timer is zeroed, so
    // that `clearTimers` afterwards clears only the other one.
    void timedOut(std::uint64_t id, bool idle) {
        auto it = pending_.find(id);
        if (it == pending_.end()) return;
        (idle ? it->second.idleTimer : it->second.totalTimer) = 0;
        HttpFailure failure;
        failure.kind = HttpFailureKind::Timeout;
        failure.code = CURLE_OPERATION_TIMEDOUT;
        failure.message =
            idle ? "no data for " + std::to_string(settings_.idleTimeoutMs) + " ms"
                 : "no complete answer within " + std::to_string(settings_.totalTimeoutMs) + " ms";
        // Queued before `fail`, because that runs the caller's handler, which may stop this client
        // and with it free the multi handle.
        enqueue(Command{Command::Cancel, id, nullptr});
        fail(it, failure);
    }

    void onActivity(std::uint64_t id) { armIdle(id); }

    void onStatus(std::uint64_t id, int status) {
        auto it = pending_.find(id);
        if (it == pending_.end() || it->second.statusDelivered) return;
        it->second.statusDelivered = true;
        // The copied shared pointer keeps the handlers alive while one of them runs.
        auto handlers = it->second.handlers;  // the handler may cancel (and so erase) the transfer
        if (handlers->onStatus) handlers->onStatus(status);
    }

    // Receives the final result on the loop thread. A transfer that was cancelled or timed out in
    // the meantime has no entry, and its outcome is dropped.
    void onDone(std::uint64_t id, Outcome outcome) {
        auto it = pending_.find(id);
        if (it == pending_.end()) return;
        if (outcome.code != CURLE_OK) {
            HttpFailure failure;
            failure.kind = kindOf(outcome.code);
            failure.code = static_cast<int>(outcome.code);
            // Prefers libcurl's text for this transfer over the general one for the code; either
            // passes through redaction before it reaches the log or the caller.
            failure.message =
                redactSecrets(outcome.detail.empty() ? curl_easy_strerror(outcome.code) : outcome.detail);
            fail(it, failure);
            return;
        }
        // Ensures that onStatus comes before onComplete even when the header callback reported no
        // status.
        if (!it->second.statusDelivered) {
            onStatus(id, outcome.status);
            // The status handler may have cancelled this transfer or sent others, so the old
            // iterator can no longer be relied on.
            it = pending_.find(id);
            if (it == pending_.end()) return;
        }
        // The entry is taken out before the handler runs, so the transfer already counts as
        // finished there, and the handler is free to send or cancel.
        Pending p = std::move(it->second);
        pending_.erase(it);
        clearTimers(p);
        if (settings_.trace)
            log("#" + std::to_string(id) + " " + p.what + ": " + std::to_string(outcome.status) + ", " +
                std::to_string(outcome.body.size()) + " bytes in " +
                std::to_string(runtime_.nowMs() - p.sentAt) + " ms");
        if (p.handlers->onComplete)
            p.handlers->onComplete(HttpResponse{outcome.status, std::move(outcome.body)});
    }

    // The common end for failures and time-outs: removes the entry, logs, then calls onFailure.
    // The log line is written whether or not tracing is on.
    void fail(std::unordered_map<std::uint64_t, Pending>::iterator it, const HttpFailure& failure) {
        Pending p = std::move(it->second);
        // Read before the erase, which invalidates the iterator.
        const std::uint64_t id = it->first;
        pending_.erase(it);
        clearTimers(p);
        log("#" + std::to_string(id) + " " + p.what + ": " + kindName(failure.kind) + " " +
            std::to_string(failure.code) + ": " + failure.message);
        if (p.handlers->onFailure) p.handlers->onFailure(failure);
    }

    void postOutcome(std::uint64_t id, Outcome outcome) {
        // Used from both threads. The closure is mutable so that the body can be moved on to
        // `onDone` instead of copied.
        runtime_.post([weak = weak_from_this(), id, outcome = std::move(outcome)]() mutable {
            if (auto self = weak.lock()) self->onDone(id, std::move(outcome));
        });
    }

    void enqueue(Command command) {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            commands_.push_back(std::move(command));
        }
        // Without the wake-up a command could wait until the poll in `ioLoop` returns, up to a
        // second later.
        curl_multi_wakeup(multi_);
    }

    // Prepares the easy handle; on the loop thread, before the I/O thread sees it.
    bool setUp(IoTransfer& t, const std::string& url, bool post, const std::string& body) {
        t.easy = curl_easy_init();
        if (!t.easy) return false;
        CURL* e = t.easy;
        // A URL libcurl cannot use is reported when the transfer runs, like any other failure.
        curl_easy_setopt(e, CURLOPT_URL, url.c_str());
        // Lets `ioLoop` get from a finished curl handle back to its IoTransfer.
        curl_easy_setopt(e, CURLOPT_PRIVATE, &t);
        // Keeps libcurl from using signals for time-outs, which do not suit a program with several
        // threads.
        curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t.error);
        curl_easy_setopt(e, CURLOPT_USERAGENT, settings_.userAgent.c_str());
        curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
        curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &HttpClientCore::onBodyBytes);
        curl_easy_setopt(e, CURLOPT_WRITEDATA, &t);
        curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, &HttpClientCore::onHeaderLine);
        curl_easy_setopt(e, CURLOPT_HEADERDATA, &t);
        if (t.followRedirects) {
            curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
            // An eleventh redirect makes the transfer fail instead of going on in a circle.
            curl_easy_setopt(e, CURLOPT_MAXREDIRS, 10L);
            curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        }
        // No "Expect: 100-continue" round trip before a form body.
        t.headers = curl_slist_append(nullptr, "Expect:");
        // libcurl does not copy the list, so the IoTransfer keeps it until the handle is freed.
        curl_easy_setopt(e, CURLOPT_HTTPHEADER, t.headers);
        if (post) {
            curl_easy_setopt(e, CURLOPT_POST, 1L);
            // The size must be set before the copy below, which uses it to know how many bytes to
            // take.
            curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
            // Copies the body because the string belongs to `send` and is gone before the I/O
            // thread transmits it.
            if (curl_easy_setopt(e, CURLOPT_COPYPOSTFIELDS, body.c_str()) != CURLE_OK) return false;
        }
        return true;
    }

    // ------------------------------------------------------------ I/O side

    static std::size_t onBodyBytes(char* data, std::size_t, std::size_t n, void* user) {
        auto* t = static_cast<IoTransfer*>(user);
        t->body.append(data, n);
        t->activity = true;
        // Any other count than the one received would make libcurl abort the transfer.
        return n;
    }

    // Called by libcurl for each header line, also those of interim answers and redirects; a blank
    // line ends each block. With redirects followed, a 302 with a Location header is passed over,
    // the next "HTTP/" line resets `sawLocation`, and a 200 after it is the status that gets
    // reported.
    static std::size_t onHeaderLine(char* data, std::size_t, std::size_t n, void* user) {
        auto* t = static_cast<IoTransfer*>(user);
        t->activity = true;
        const bool blank = (n == 2 && data[0] == '\r' && data[1] == '\n') || (n == 1 && data[0] == '\n');
        if (t->followRedirects) {
            // A redirect that libcurl follows is not the answer: its status is not reported.
            if (n >= 5 && std::memcmp(data, "HTTP/", 5) == 0) t->sawLocation = false;
            if (n >= 9 && strncasecmp(data, "location:", 9) == 0) t->sawLocation = true;
        }
        if (blank && !t->statusPosted) {
            long status = 0;
            curl_easy_getinfo(t->easy, CURLINFO_RESPONSE_CODE, &status);
            const bool followed = t->followRedirects && t->sawLocation && status >= 300 && status < 400;
            // Codes below 200 are interim answers with another header block to come. A 3xx without
            // a Location header cannot be followed, so it counts as the answer.
            if (status >= 200 && !followed) {
                t->statusPosted = true;
                // The posted closure takes copies, since the IoTransfer may be freed before the
                // loop thread runs it.
                const std::uint64_t id = t->id;
                t->core->runtime_.post([weak = t->core->weak_from_this(), id, status] {
                    if (auto core = weak.lock()) core->onStatus(id, static_cast<int>(status));
                });
            }
        }
        return n;
    }

    // Body of the I/O thread. Each round takes the queued commands, lets curl work, reports
    // activity, collects finished transfers and then sleeps until there is something to do.
    void ioLoop() {
        // Owns the transfers that have been added; leaving this map frees a transfer and its curl
        // handle.
        std::unordered_map<std::uint64_t, std::unique_ptr<IoTransfer>> running;
        for (;;) {
            std::vector<Command> batch;
            {
                std::lock_guard<std::mutex> lock(mutex_);
                if (quit_) break;
                // Swapping the list out keeps the lock short, so `send` and `cancel` on the loop
                // thread hardly wait.
                batch.swap(commands_);
            }
            for (auto& c : batch) {
                if (c.kind == Command::Add) {
                    curl_multi_add_handle(multi_, c.transfer->easy);
                    c.transfer->added = true;
                    running.emplace(c.id, std::move(c.transfer));
                } else if (auto it = running.find(c.id); it != running.end()) {
                    // A handle must leave the multi handle before it is freed. A Cancel for a
                    // transfer that has already finished finds no entry here and does nothing.
                    curl_multi_remove_handle(multi_, it->second->easy);
                    running.erase(it);
                }
            }
            int stillRunning = 0;
            // The header and body callbacks run inside this call, on this thread.
            curl_multi_perform(multi_, &stillRunning);
            for (auto& [id, t] : running) {
                if (!t->activity) continue;
                // However many pieces arrived in this round, the idle timer is restarted by a
                // single posted call.
                t->activity = false;
                runtime_.post([weak = weak_from_this(), id = id] {
                    if (auto self = weak.lock()) self->onActivity(id);
                });
            }
            int left = 0;
            while (CURLMsg* msg = curl_multi_info_read(multi_, &left)) {
                if (msg->msg != CURLMSG_DONE) continue;
                IoTransfer* t = nullptr;
                curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, reinterpret_cast<char**>(&t));
                if (!t) continue;
                Outcome outcome;
                // Everything needed is copied out first, because removing the handle below
                // invalidates `msg`.
                outcome.code = msg->data.result;
                long status = 0;
                curl_easy_getinfo(t->easy, CURLINFO_RESPONSE_CODE, &status);
                outcome.status = static_cast<int>(status);
                outcome.body = std::move(t->body);
                outcome.detail = t->error;
                // Kept in a local variable because erasing the map entry destroys `t`.
                const std::uint64_t id = t->id;
                curl_multi_remove_handle(multi_, t->easy);
                running.erase(id);
                postOutcome(id, std::move(outcome));
            }
            // Sleeps until a socket is ready, a wake-up arrives or a second has passed; curl
            // shortens the wait when one of its own timers is due earlier.
            curl_multi_poll(multi_, nullptr, 0, 1000, nullptr);
        }
        // Detaches the remaining handles before they are freed, ahead of the multi handle's own
        // cleanup in `stop`.
        for (auto& [id, t] : running) curl_multi_remove_handle(multi_, t->easy);
        running.clear();
        std::lock_guard<std::mutex> lock(mutex_);
        // Transfers whose Add was never taken up are still owned by their commands and are freed
        // with them.
        commands_.clear();
    }

    core::Runtime& runtime_;
    // Expires with the runtime, which tells `clearTimers` whether `runtime_` may still be used.
    std::weak_ptr<void> runtimeLife_;
    HttpSettings settings_;                               // loop
    std::unordered_map<std::uint64_t, Pending> pending_;  // loop
    std::uint64_t nextId_ = 1;                            // loop

    CURLM* multi_ = nullptr;
    std::thread thread_;

    std::mutex mutex_;
    std::vector<Command> commands_;  // locked
    bool quit_ = false;              // locked
};

}  // namespace detail

// ---------------------------------------------------------------- HttpRequest

HttpRequest HttpRequest::get(std::string url, Params query) {
    return HttpRequest{HttpMethod::Get, std::move(url), std::move(query), {}};
}

HttpRequest HttpRequest::post(std::string url, Params form, Params query) {
    return HttpRequest{HttpMethod::Post, std::move(url), std::move(query), std::move(form)};
}

// ---------------------------------------------------------------- HttpTransfer

HttpTransfer::HttpTransfer(HttpTransfer&& other) noexcept : core_(std::move(other.core_)), id_(other.id_) {
    // With id 0 the moved-from handle can no longer cancel the transfer it gave away.
    other.id_ = 0;
}

HttpTransfer& HttpTransfer::operator=(HttpTransfer&& other) noexcept {
    if (this != &other) {
        // The transfer held so far is cancelled, not left running, when another one is assigned
        // over it.
        cancel();
        core_ = std::move(other.core_);
        id_ = other.id_;
        other.id_ = 0;
    }
    return *this;
}

// Empties the handle as well, so a second call returns at once. If the client's core is gone,
// there is nothing left to cancel.
void HttpTransfer::cancel() {
    if (id_ == 0) return;
    if (auto core = core_.lock()) core->cancel(id_);
    core_.reset();
    id_ = 0;
}

// Gives up the handle without cancelling: the transfer runs on and its handlers are still called.
void HttpTransfer::detach() {
    core_.reset();
    id_ = 0;
}

bool HttpTransfer::active() const {
    auto core = core_.lock();
    return core && id_ != 0 && core->active(id_);
}

// ---------------------------------------------------------------- HttpClient

HttpClient::HttpClient(HttpSettings settings) : HttpClient(core::Runtime::get(), std::move(settings)) {}

HttpClient::HttpClient(core::Runtime& runtime, HttpSettings settings)
    : core_(std::make_shared<detail::HttpClientCore>(runtime, std::move(settings))) {
    // Starts before registering, so that a client whose start throws never becomes the current
    // one.
    core_->start();
    previous_ = gCurrent;
    gCurrent = this;
}

HttpClient::~HttpClient() {
    // Stops explicitly instead of relying on the core's destructor, because a running callback may
    // still hold the core through a shared pointer.
    core_->stop();
    // Ending the newest client makes the one before it current again; ending an older one leaves
    // the current one in place.
    if (gCurrent == this) gCurrent = previous_;
}

HttpClient* HttpClient::current() {
    return gCurrent;
}

HttpTransfer HttpClient::send(HttpRequest request, HttpHandlers handlers) {
    const std::uint64_t id = core_->send(std::move(request), std::move(handlers));
    // The handle gets only a weak reference to the core, so keeping it does not keep the client's
    // thread running.
    return HttpTransfer(core_, id);
}

std::size_t HttpClient::inFlight() const {
    return core_->inFlight();
}
void HttpClient::cancelAll() {
    core_->cancelAll();
}
const HttpSettings& HttpClient::settings() const {
    return core_->settings();
}
void HttpClient::settings(HttpSettings settings) {
    core_->settings(std::move(settings));
}

}  // namespace platform::net
