#include "platform/net/SocketIoClient.h"

#include <charconv>
#include <mutex>
#include <string_view>
#include <utility>
#include <vector>

namespace platform::net {

namespace {

// Splits "host:port" (or "[v6]:port"); false when either part is missing or the port is no
// number in 1..65535.
bool splitAddress(std::string_view address, LiveAddress& out) {
    std::size_t colon = address.rfind(':');
    if (colon == std::string_view::npos || colon == 0) return false;
    std::string_view host = address.substr(0, colon);
    std::string_view port = address.substr(colon + 1);
    if (host.size() >= 2 && host.front() == '[' && host.back() == ']') {
        host = host.substr(1, host.size() - 2);  // an IPv6 literal
    } else if (host.find(':') != std::string_view::npos) {
        return false;
    }
    if (host.empty()) return false;
    int value = 0;
    auto [end, ec] = std::from_chars(port.data(), port.data() + port.size(), value);
    if (ec != std::errc{} || end != port.data() + port.size() || value < 1 || value > 65535) return false;
    out.host = std::string(host);
    out.port = std::string(port);
    return true;
}

}  // namespace

struct SocketIoClient::Inbox {
    std::mutex mutex;
    std::vector<std::string> messages;
    bool scheduled = false;  // a drain is posted and has not taken the messages yet
};

SocketIoClient::SocketIoClient(std::string address, Options options, std::unique_ptr<LiveTransport> transport)
    : runtime_(&core::Runtime::get()),
      address_(std::move(address)),
      options_(std::move(options)),
      transport_(transport ? std::move(transport) : makeWebSocketTransport()) {
    addressValid_ = splitAddress(address_, target_) && (options_.scheme == "ws" || options_.scheme == "wss");
    target_.secure = options_.scheme == "wss";
    target_.caFile = options_.caFile;
}

SocketIoClient::~SocketIoClient() {
    // A client that goes while connected says goodbye ("0::", then a proper close of the channel)
    // instead of just dropping the socket. Stale completions check the attempt number; the
    // transport's thread is joined when the transport member goes, before the rest of the object.
    close();
}

template <class Fn>
void SocketIoClient::deliver(std::uint64_t attempt, Fn fn) {
    runtime_->post([this, life = std::weak_ptr<int>(life_), attempt, fn = std::move(fn)]() mutable {
        if (life.expired() || attempt != attempt_) return;
        fn();
    });
}

// A listener may drop the last reference to the client: the caller must not touch it when this
// returns false.
bool SocketIoClient::report(const std::string& type, std::any data) {
    std::weak_ptr<int> life = life_;
    dispatchEventWith(type, false, std::move(data));
    return !life.expired();
}

void SocketIoClient::connect() {
    stopAttempt();
    const std::uint64_t attempt = attempt_;
    state_ = State::Handshaking;
    if (!addressValid_) {
        deliver(attempt,
                [this] { end(CONNECT_ERROR, "no valid address: " + options_.scheme + "://" + address_); });
        return;
    }
    connectTimer_ = core::TimeoutHandle(options_.connectTimeoutMs, [this, attempt] {
        if (attempt == attempt_) end(CONNECT_ERROR, "connect timeout");
    });
    const auto nowMs = static_cast<std::int64_t>(runtime_->wallSeconds() * 1000.0);
    transport_->get(target_, socketio::handshakePath(nowMs),
                    [this, attempt](LiveTransport::HttpAnswer answer) {
                        deliver(attempt, [this, attempt, answer = std::move(answer)]() mutable {
                            onHandshake(attempt, std::move(answer));
                        });
                    });
}

void SocketIoClient::onHandshake(std::uint64_t attempt, LiveTransport::HttpAnswer answer) {
    if (state_ != State::Handshaking) return;
    if (answer.failure == TransportFailure::Security) return end(SECURITY_ERROR, answer.error);
    if (answer.failure != TransportFailure::None) return end(CONNECT_ERROR, answer.error);
    if (answer.status != 200) {
        return end(CONNECT_ERROR,
                   "handshake refused: HTTP " + std::to_string(answer.status) + " " + answer.body);
    }
    auto handshake = socketio::parseHandshake(answer.body);
    if (!handshake) return end(CONNECT_ERROR, "malformed handshake answer");
    if (!handshake->supports("websocket"))
        return end(CONNECT_ERROR, "the server offers no websocket transport");

    heartbeatTimeoutMs_ = handshake->heartbeatTimeoutMs;
    state_ = State::Opening;
    LiveTransport::ChannelHandlers handlers;
    handlers.opened = [this, attempt] { deliver(attempt, [this, attempt] { onOpened(attempt); }); };
    // One posted task per burst of messages rather than per message: the loop is woken once and
    // takes whatever arrived meanwhile. A message always comes before a later "closed".
    auto inbox = std::make_shared<Inbox>();
    handlers.message = [this, attempt, inbox](std::string text) {
        bool schedule = false;
        {
            std::lock_guard<std::mutex> lock(inbox->mutex);
            inbox->messages.push_back(std::move(text));
            schedule = !std::exchange(inbox->scheduled, true);
        }
        if (schedule) deliver(attempt, [this, attempt, inbox] { drain(attempt, inbox); });
    };
    handlers.closed = [this, attempt](TransportFailure failure, std::string error) {
        deliver(attempt,
                [this, attempt, failure, error = std::move(error)] { onClosed(attempt, failure, error); });
    };
    transport_->open(target_, socketio::websocketPath(handshake->sid), std::move(handlers));
}

void SocketIoClient::onOpened(std::uint64_t /*attempt*/) {
    if (state_ != State::Opening) return;
    state_ = State::Open;
    lastPacketMs_ = runtime_->nowMs();
    armHeartbeatTimeout(heartbeatTimeoutMs_);
}

void SocketIoClient::armHeartbeatTimeout(std::int64_t delayMs) {
    if (heartbeatTimeoutMs_ <= 0) return;
    const std::uint64_t attempt = attempt_;
    heartbeatTimer_ = core::TimeoutHandle(delayMs, [this, attempt] { onHeartbeatTimeout(attempt); });
}

void SocketIoClient::onHeartbeatTimeout(std::uint64_t attempt) {
    if (attempt != attempt_) return;
    // One timer for the whole connection: a packet only moves `lastPacketMs_`, and the timer
    // waits again for what is left when it finds a newer packet.
    const std::int64_t quietMs = runtime_->nowMs() - lastPacketMs_;
    if (quietMs < heartbeatTimeoutMs_) return armHeartbeatTimeout(heartbeatTimeoutMs_ - quietMs);
    end(state_ == State::Connected ? CLOSE : IO_ERROR, "heartbeat timeout");
}

void SocketIoClient::drain(std::uint64_t attempt, const std::shared_ptr<Inbox>& inbox) {
    std::vector<std::string> messages;
    {
        std::lock_guard<std::mutex> lock(inbox->mutex);
        messages.swap(inbox->messages);
        inbox->scheduled = false;
    }
    std::weak_ptr<int> life = life_;
    for (const auto& text : messages) {
        onMessage(text);
        if (life.expired() || attempt != attempt_) return;
    }
}

void SocketIoClient::onMessage(const std::string& text) {
    if (state_ != State::Open && state_ != State::Connected) return;
    lastPacketMs_ = runtime_->nowMs();
    for (const auto& packet : socketio::decodePayload(text)) {
        if (!handlePacket(packet)) return;
    }
}

bool SocketIoClient::handlePacket(const socketio::Packet& packet) {
    using socketio::PacketType;
    // Only the default namespace is used.
    if (!packet.endpoint.empty()) return true;
    const std::uint64_t attempt = attempt_;
    std::weak_ptr<int> life = life_;
    const bool wantsAck = !packet.id.empty() && !packet.ackWithData;
    switch (packet.type) {
        case PacketType::Connect:
            if (state_ == State::Open) {
                state_ = State::Connected;
                connectTimer_.cancel();
                report(CONNECT, std::string("connected"));
            }
            break;
        case PacketType::Heartbeat:
            transport_->send(socketio::heartbeatPacket());
            break;
        case PacketType::Disconnect:
            end(DISCONNECT, "the server ended the session");
            break;
        case PacketType::Event: {
            auto event = socketio::decodeEvent(packet.data);
            if (!event) break;  // not an event: nothing to deliver
            if (wantsAck) transport_->send(socketio::ackPacket(packet.id));
            report(event->name, std::move(event->args));
            break;
        }
        case PacketType::Message:
        case PacketType::Json:
            if (wantsAck) transport_->send(socketio::ackPacket(packet.id));
            break;
        case PacketType::Error:
            // Refused before "connect", the attempt is over; afterwards it is only told.
            if (state_ == State::Connected) {
                report(IO_ERROR, socketio::describeError(packet.data));
            } else {
                end(IO_ERROR, socketio::describeError(packet.data));
            }
            break;
        case PacketType::Ack:
        case PacketType::Noop:
            break;
    }
    return !life.expired() && attempt == attempt_;
}

void SocketIoClient::onClosed(std::uint64_t /*attempt*/, TransportFailure failure, const std::string& error) {
    if (state_ == State::Connected) {
        return end(failure == TransportFailure::None ? CLOSE : IO_ERROR,
                   failure == TransportFailure::None ? "the server closed the connection" : error);
    }
    if (failure == TransportFailure::Security) return end(SECURITY_ERROR, error);
    end(IO_ERROR,
        failure == TransportFailure::None ? "the connection closed before the session began" : error);
}

void SocketIoClient::end(const char* type, const std::string& message) {
    const bool wasConnected = state_ == State::Connected;
    stopAttempt();
    const std::uint64_t attempt = attempt_;
    if (!report(type, message)) return;
    if (wasConnected && std::string_view(type) != CLOSE && attempt == attempt_) report(CLOSE, message);
}

void SocketIoClient::stopAttempt() {
    ++attempt_;
    connectTimer_.cancel();
    heartbeatTimer_.cancel();
    if (state_ != State::Closed) transport_->close();
    state_ = State::Closed;
}

bool SocketIoClient::emit(const std::string& name, const json::Json& argument) {
    if (state_ != State::Connected) return false;
    json::Json args = json::Json::array();
    args.push_back(argument);
    transport_->send(socketio::eventPacket(name, args));
    return true;
}

void SocketIoClient::close() {
    if (state_ == State::Open || state_ == State::Connected) transport_->send(socketio::disconnectPacket());
    stopAttempt();
}

void SocketIoClient::dispose() {
    close();
    removeEventListeners();
}

}  // namespace platform::net
