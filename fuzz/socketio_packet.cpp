// The socket.io 0.9 wire format: a transport message read as a payload of packets, as a single
// packet and as a handshake answer; every event and error packet read on. The same message then
// reaches a connected socket.io client through a scripted transport, as one from the server.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include <memory>
#include <string>

#include "platform/core/Runtime.h"
#include "platform/net/LiveTransport.h"
#include "platform/net/SocketIoClient.h"
#include "platform/net/SocketIoPacket.h"

namespace net = platform::net;
namespace sio = platform::net::socketio;

namespace {

// The server's end of a scripted transport.
struct Wire {
    net::LiveTransport::HttpDone answer;
    net::LiveTransport::ChannelHandlers channel;
};

class Scripted final : public net::LiveTransport {
public:
    explicit Scripted(std::shared_ptr<Wire> wire) : wire_(std::move(wire)) {}
    void get(const net::LiveAddress&, const std::string&, HttpDone done) override { wire_->answer = std::move(done); }
    void open(const net::LiveAddress&, const std::string&, ChannelHandlers handlers) override {
        wire_->channel = std::move(handlers);
    }
    void send(std::string) override {}
    void close() override {
        wire_->answer = nullptr;
        wire_->channel = {};
    }

private:
    std::shared_ptr<Wire> wire_;
};

// A client connected to the scripted server, connected again when the last message ended it.
struct Session {
    platform::core::Runtime rt{platform::core::ClockKind::Virtual};
    std::shared_ptr<Wire> wire = std::make_shared<Wire>();
    std::shared_ptr<net::SocketIoClient> client =
        std::make_shared<net::SocketIoClient>("127.0.0.1:9", net::SocketIoOptions{}, std::make_unique<Scripted>(wire));

    Session() {
        client->addEventListener("init_id", [](platform::core::Event&) {});
    }

    void keepUp() {
        if (client->connected()) return;
        client->connect();
        rt.runPosted();
        if (auto done = std::move(wire->answer)) {
            wire->answer = nullptr;
            net::LiveTransport::HttpAnswer answer;
            answer.status = 200;
            answer.body = "fuzz:60:60:websocket";
            done(std::move(answer));
            rt.runPosted();
        }
        if (auto opened = wire->channel.opened) {
            opened();
            rt.runPosted();
        }
        message("1::");
    }
    void message(const std::string& text) {
        if (auto handler = wire->channel.message) handler(text);
        rt.runPosted();
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const sio::Packet& packet : sio::decodePayload(text)) {
        // What was read writes out and reads back as the same packet.
        const auto again = sio::decodePacket(sio::encode(packet));
        if (!again || again->type != packet.type || again->data != packet.data) __builtin_trap();
        if (packet.type == sio::PacketType::Event) {
            if (auto event = sio::decodeEvent(packet.data); event && !event->args.is_array()) __builtin_trap();
        }
        if (packet.type == sio::PacketType::Error) (void)sio::describeError(packet.data);
    }
    (void)sio::decodePacket(text);
    if (auto handshake = sio::parseHandshake(text)) {
        if (handshake->sid.empty() || handshake->heartbeatTimeoutMs < 0 || handshake->closeTimeoutMs < 0) __builtin_trap();
        (void)sio::websocketPath(handshake->sid);
    }
    static Session* session = new Session();
    session->keepUp();
    session->message(std::string(text));
    return 0;
}
