#pragma once
// A scripted HTTP transport for the routes' unit tests: it records every request and lets the
// test decide what each transfer reports, and when. Like the platform's client it reports
// nothing from inside `send`, and nothing of a transfer that was let go.

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "platform/net/HttpClient.h"
#include "utils/connections/HttpTransport.h"

namespace zelvo::test {

class FakeTransport : public HttpTransport {
public:
    struct Sent {
        platform::net::HttpRequest request;
        platform::net::HttpHandlers handlers;
        bool cancelled = false;
        bool ended = false;
        bool open() const { return !cancelled && !ended; }
    };

    std::unique_ptr<Call> send(platform::net::HttpRequest request, platform::net::HttpHandlers handlers) override {
        auto sent = std::make_shared<Sent>(Sent{std::move(request), std::move(handlers)});
        sent_.push_back(sent);
        return std::make_unique<FakeCall>(sent);
    }

    std::size_t count() const { return sent_.size(); }
    Sent& at(std::size_t i) { return *sent_.at(i); }
    const platform::net::HttpRequest& request(std::size_t i) const { return sent_.at(i)->request; }
    std::size_t openCount() const {
        std::size_t n = 0;
        for (const auto& s : sent_) n += s->open();
        return n;
    }

    // Transfer i reports its status line.
    void status(std::size_t i, int code) {
        auto s = sent_.at(i);
        if (!s->open()) return;
        auto handlers = s->handlers;
        if (handlers.onStatus) handlers.onStatus(code);
    }
    // Transfer i reports its status and then the whole body (unless the status let it go).
    void answer(std::size_t i, int code, const std::string& body) {
        auto s = sent_.at(i);
        if (!s->open()) return;
        auto handlers = s->handlers;  // a handler may let its own transfer go
        if (handlers.onStatus) handlers.onStatus(code);
        if (!s->open()) return;
        end(*s);
        if (handlers.onComplete) handlers.onComplete(platform::net::HttpResponse{code, body});
    }
    // Transfer i breaks off with an I/O error (libcurl's "Couldn't connect to server").
    void fail(std::size_t i, int code = 7, const std::string& message = "Couldn't connect to server") {
        auto s = sent_.at(i);
        if (!s->open()) return;
        auto handlers = s->handlers;
        end(*s);
        if (handlers.onFailure)
            handlers.onFailure(platform::net::HttpFailure{platform::net::HttpFailureKind::Io, code, message});
    }
    // Fails every open transfer, also those that failing the others starts.
    void failAll() {
        for (std::size_t i = 0; i < sent_.size(); ++i) fail(i);
    }

private:
    // A transfer that ended or was let go holds on to nothing, like the platform's.
    static void end(Sent& s) {
        s.ended = true;
        s.handlers = {};
    }

    struct FakeCall final : Call {
        explicit FakeCall(std::weak_ptr<Sent> s) : sent(std::move(s)) {}
        ~FakeCall() override {
            auto s = sent.lock();
            if (!s || s->ended) return;
            s->cancelled = true;
            s->handlers = {};
        }
        std::weak_ptr<Sent> sent;
    };

    std::vector<std::shared_ptr<Sent>> sent_;
};

// Installs a transport for the routes for one scope.
class InstalledTransport {
public:
    explicit InstalledTransport(std::shared_ptr<HttpTransport> transport)
        : previous_(HttpTransport::install(std::move(transport))) {}
    ~InstalledTransport() { HttpTransport::install(std::move(previous_)); }
    InstalledTransport(const InstalledTransport&) = delete;
    InstalledTransport& operator=(const InstalledTransport&) = delete;

private:
    std::shared_ptr<HttpTransport> previous_;
};

// The value of `key` among a request's pairs; "<absent>" when it has none.
inline std::string valueOf(const platform::net::Params& pairs, const std::string& key) {
    for (const auto& [k, v] : pairs)
        if (k == key) return v;
    return "<absent>";
}

}  // namespace zelvo::test
