#pragma once
// A live server played by the test: the socket.io clients the live connection makes while it is
// installed talk to it through a scripted transport instead of a WebSocket. It answers the
// handshake, opens the channel, accepts the session, sends events, and reads back the events the
// client sent (each argument decoded from its JSON text). Everything runs on the test's runtime.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Runtime.h"
#include "platform/json/Json.h"
#include "platform/net/LiveTransport.h"
#include "utils/connections/SoketIoClient.h"

namespace zelvo::test {

class FakeLiveServer {
public:
    using Json = platform::json::Json;

    // What the clients asked of their transports.
    struct Wire {
        platform::net::LiveAddress address;
        int handshakes = 0;
        int opens = 0;
        int closes = 0;
        std::vector<std::string> sent;
        platform::net::LiveTransport::HttpDone answer;
        platform::net::LiveTransport::ChannelHandlers channel;
    };

    explicit FakeLiveServer(platform::core::Runtime& rt) : rt_(rt) {
        previous_ = SoketIoClient::liveTransport([wire = wire_] { return std::make_unique<Transport>(wire); });
    }
    ~FakeLiveServer() { SoketIoClient::liveTransport(std::move(previous_)); }
    FakeLiveServer(const FakeLiveServer&) = delete;
    FakeLiveServer& operator=(const FakeLiveServer&) = delete;

    const Wire& wire() const { return *wire_; }
    int handshakes() const { return wire_->handshakes; }

    // The pending handshake is answered and the session accepted.
    void accept(const std::string& sid = "sid1") {
        answer(200, sid + ":60:60:websocket");
        if (!wire_->channel.opened) return;
        wire_->channel.opened();
        rt_.runPosted();
        send("1::");
    }
    // The pending handshake is answered with a failure (the server cannot be reached).
    void unreachable() {
        platform::net::LiveTransport::HttpAnswer a;
        a.failure = platform::net::TransportFailure::Io;
        a.error = "connection refused";
        deliver(std::move(a));
    }
    // The server emits an event with these arguments.
    void emit(const std::string& name, const Json& args = Json::array()) {
        send("5:::" + Json{{"name", name}, {"args", args}}.dump());
    }
    // The server sends a raw socket.io packet, e.g. an error "7:::".
    void packet(const std::string& text) { send(text); }
    // The server ends the channel ("0::" first when `politely`).
    void drop(bool politely = true) {
        if (politely) send("0::");
        if (wire_->channel.closed) {
            auto closed = wire_->channel.closed;
            wire_->channel = {};
            closed(platform::net::TransportFailure::None, "ended by the server");
        }
        rt_.runPosted();
    }

    // The events the clients sent, in order, as (name, argument) with the argument decoded from
    // its JSON text; "<no text>" when it was no text.
    std::vector<std::pair<std::string, Json>> events() const {
        std::vector<std::pair<std::string, Json>> out;
        for (const auto& packet : wire_->sent) {
            if (packet.rfind("5:::", 0) != 0) continue;
            auto event = platform::json::parse(packet.substr(4));
            if (!event) continue;
            const Json& args = (*event)["args"];
            Json argument = "<no text>";
            if (args.is_array() && args.size() == 1 && args[0].is_string()) {
                auto decoded = platform::json::parse(args[0].get<std::string>());
                if (decoded) argument = *decoded;
            }
            out.emplace_back((*event)["name"].get<std::string>(), argument);
        }
        return out;
    }
    std::vector<std::string> eventNames() const {
        std::vector<std::string> names;
        for (const auto& [name, argument] : events()) names.push_back(name);
        return names;
    }
    void forgetSent() { wire_->sent.clear(); }

private:
    class Transport : public platform::net::LiveTransport {
    public:
        explicit Transport(std::shared_ptr<Wire> wire) : wire_(std::move(wire)) {}
        void get(const platform::net::LiveAddress& address, const std::string&, HttpDone done) override {
            wire_->address = address;
            ++wire_->handshakes;
            wire_->answer = std::move(done);
        }
        void open(const platform::net::LiveAddress&, const std::string&, ChannelHandlers handlers) override {
            ++wire_->opens;
            wire_->channel = std::move(handlers);
        }
        void send(std::string text) override { wire_->sent.push_back(std::move(text)); }
        void close() override {
            ++wire_->closes;
            wire_->channel = {};
        }

    private:
        std::shared_ptr<Wire> wire_;
    };

    void answer(int status, std::string body) {
        platform::net::LiveTransport::HttpAnswer a;
        a.status = status;
        a.body = std::move(body);
        deliver(std::move(a));
    }
    void deliver(platform::net::LiveTransport::HttpAnswer a) {
        if (!wire_->answer) return;
        auto done = std::move(wire_->answer);
        wire_->answer = nullptr;
        done(std::move(a));
        rt_.runPosted();
    }
    void send(const std::string& text) {
        if (wire_->channel.message) wire_->channel.message(text);
        rt_.runPosted();
    }

    platform::core::Runtime& rt_;
    std::shared_ptr<Wire> wire_ = std::make_shared<Wire>();
    SoketIoClient::TransportFactory previous_;
};

}  // namespace zelvo::test
