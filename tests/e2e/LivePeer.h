#pragma once
// A second player beside the client in the end-to-end tests: a guest of the stand-in whose live
// connection the test makes, identifies, plays and drops, writing down the events it hears. It
// runs on a runtime of its own on the real clock, served while the test waits.

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Runtime.h"
#include "platform/net/SocketIoClient.h"
#include "support/DevServer.h"

namespace e2e {

class LivePeer {
public:
    using Json = testsupport::DevServer::Json;

    // The peer plays the stand-in's player `userId` and writes down the events named in `hears`.
    LivePeer(testsupport::DevServer& server, int userId, std::vector<std::string> hears)
        : server_(server), userId_(userId), hears_(std::move(hears)) {}
    ~LivePeer() { drop(); }
    LivePeer(const LivePeer&) = delete;
    LivePeer& operator=(const LivePeer&) = delete;

    int id() const { return userId_; }

    // A new live connection, identified as the player; whether the stand-in lists him within
    // `deadline`.
    bool connect(std::chrono::milliseconds deadline = std::chrono::seconds(30)) {
        drop();
        socket_ = std::make_shared<platform::net::SocketIoClient>("127.0.0.1:" + std::to_string(server_.port()));
        socket_->addEventListener("init_id", [this](platform::core::Event&) {
            socket_->emit("user_info", Json(Json{{"user_id", userId_}, {"platform", "android"}}.dump()));
        });
        for (const auto& name : hears_)
            socket_->addEventListener(name, [this, name](platform::core::Event& e) {
                const Json* args = e.dataAs<Json>();
                heard_.emplace_back(name, args && args->is_array() && !args->empty() ? payloadOf(args->front()) : Json());
            });
        socket_->connect();
        return serveUntil([this] { return identified(); }, deadline);
    }
    // Ends the connection (the stand-in sees the player go when it was his last one).
    void drop() {
        if (!socket_) return;
        socket_->close();
        socket_.reset();
        rt_.runPosted();
    }
    // Sends an event with its payload as JSON text, as the client does; false when not connected.
    bool send(const std::string& name, const Json& payload) {
        return socket_ && socket_->emit(name, Json(payload.dump()));
    }
    // Serves the connection for `ms` milliseconds.
    void serve(std::int64_t ms) {
        rt_.waitFor([] { return false; }, ms);
    }
    // Waits (serving the connection) for an event of that name the peer heard and did not take
    // yet; its payload, taken.
    std::optional<Json> receive(const std::string& name, std::chrono::milliseconds deadline = std::chrono::seconds(60)) {
        std::optional<Json> got;
        serveUntil(
            [&] {
                for (auto it = heard_.begin(); it != heard_.end(); ++it)
                    if (it->first == name) {
                        got = it->second;
                        heard_.erase(it);
                        return true;
                    }
                return false;
            },
            deadline);
        return got;
    }

private:
    static Json payloadOf(const Json& arg) {
        if (!arg.is_string()) return arg;
        const Json parsed = Json::parse(arg.get<std::string>(), nullptr, false);
        return parsed.is_discarded() ? arg : parsed;
    }
    bool identified() {
        const Json live = server_.control("GET", "game/live");
        for (const auto& client : live["clients"])
            if (client["user_id"] == userId_) return true;
        return false;
    }
    // Serves the connection until `done` (looked at every 100 ms) or the deadline.
    template <class Done>
    bool serveUntil(Done done, std::chrono::milliseconds deadline) {
        const auto end = std::chrono::steady_clock::now() + deadline;
        while (std::chrono::steady_clock::now() < end) {
            if (done()) return true;
            serve(100);
        }
        return done();
    }

    testsupport::DevServer& server_;
    int userId_;
    std::vector<std::string> hears_;
    // Made before the connection and gone after it.
    platform::core::Runtime rt_{platform::core::ClockKind::Real};
    std::shared_ptr<platform::net::SocketIoClient> socket_;
    std::vector<std::pair<std::string, Json>> heard_;
};

}  // namespace e2e
