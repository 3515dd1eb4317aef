#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/EventDispatcher.h"
#include "platform/core/Runtime.h"
#include "platform/json/Json.h"
#include "platform/net/LiveTransport.h"
#include "platform/net/SocketIoPacket.h"

namespace platform::net {

struct SocketIoOptions {
    // "ws" or "wss" (TLS, with the certificate checked).
    std::string scheme = "ws";
    // Extra trusted certificates (PEM) for "wss".
    std::string caFile;
    // How long an attempt may take until "connect".
    std::int64_t connectTimeoutMs = 10000;
};

// A socket.io protocol 0.9 client over WebSocket, on the default namespace.
//
// `connect()` makes one attempt: the handshake GET "/socket.io/1/?t=<ms>", whose answer
// "sid:heartbeat:closeTimeout:transports" names the session, then the WebSocket
// "/socket.io/1/websocket/<sid>". The server's "1::" makes the client connected. Heartbeats "2::"
// from the server are answered at once; when no packet at all arrives for the heartbeat time-out
// the handshake gave, the connection counts as dead and is closed.
//
// Everything is reported as events of this object, on the runtime's thread and never from inside
// a call of its own (a listener added right after `connect()` hears that attempt):
// - every named event of the server, under its own name, with its argument array
//   (`json::Json`, a list) as data;
// - "connect": the server accepted the session;
// - "connectError": the attempt failed before the channel opened: the server could not be
//   reached, refused the handshake, answered something that is no handshake, offered no
//   WebSocket, or the attempt took longer than the connect time-out;
// - "securityError": the TLS handshake or the server's certificate was refused;
// - "ioError": the channel failed (before "connect": the attempt is over; after it, "close"
//   follows), or the server sent an error packet;
// - "disconnect": the server ended the session with "0::"; "close" follows;
// - "close": a connection that had reported "connect" is over.
// The reports carry a text (`std::string`) saying what happened.
//
// `connect()` may be called again at any time on the same object (after a "close" or a failed
// attempt, typically): the attempt under way is dropped without reports, listeners stay.
// The client must be made with std::make_shared and destroyed before the runtime. Destroyed while
// connected it says "0::" (waiting at most a quarter of a second for it to go out); it joins its
// I/O thread, and no callback reaches it afterwards.
class SocketIoClient : public core::EventDispatcher {
  public:
    static constexpr const char* CONNECT = "connect";
    static constexpr const char* CLOSE = "close";
    static constexpr const char* DISCONNECT = "disconnect";
    static constexpr const char* IO_ERROR = "ioError";
    static constexpr const char* SECURITY_ERROR = "securityError";
    static constexpr const char* CONNECT_ERROR = "connectError";

    using Options = SocketIoOptions;

    enum class State { Closed, Handshaking, Opening, Open, Connected };

    // `address` is "host:port". The default transport is the WebSocket one.
    explicit SocketIoClient(std::string address, Options options = {},
                            std::unique_ptr<LiveTransport> transport = nullptr);
    ~SocketIoClient() override;

    const std::string& address() const { return address_; }
    const Options& options() const { return options_; }
    State state() const { return state_; }
    bool connected() const { return state_ == State::Connected; }

    // Starts a new connection attempt, dropping the one under way.
    void connect();
    // Sends the event `name` with `argument` as its one argument. Only while connected: otherwise
    // the event is dropped and false returned.
    bool emit(const std::string& name, const json::Json& argument);
    // Ends the session: sends "0::" and closes the channel. Reports nothing.
    void close();
    // Closes and removes every listener.
    void dispose();

  private:
    void onHandshake(std::uint64_t attempt, LiveTransport::HttpAnswer answer);
    void onOpened(std::uint64_t attempt);
    // Messages of one channel, handed from the I/O thread to the loop in batches.
    struct Inbox;
    void drain(std::uint64_t attempt, const std::shared_ptr<Inbox>& inbox);
    void onMessage(const std::string& text);
    void onClosed(std::uint64_t attempt, TransportFailure failure, const std::string& error);
    void onHeartbeatTimeout(std::uint64_t attempt);
    // Handles one packet; false when a listener ended this attempt (or the client).
    bool handlePacket(const socketio::Packet& packet);
    void armHeartbeatTimeout(std::int64_t delayMs);
    // Ends the attempt and reports `type` (and, for a connection that was up, "close" after it).
    void end(const char* type, const std::string& message);
    void stopAttempt();
    // Runs `fn` on the runtime's thread for the current attempt, unless the client is gone or a
    // newer attempt began by then.
    template <class Fn>
    void deliver(std::uint64_t attempt, Fn fn);
    bool report(const std::string& type, std::any data);

    std::shared_ptr<int> life_ = std::make_shared<int>(0);
    core::Runtime* runtime_;
    std::string address_;
    Options options_;
    LiveAddress target_;
    bool addressValid_ = false;
    State state_ = State::Closed;
    std::uint64_t attempt_ = 0;
    std::int64_t heartbeatTimeoutMs_ = 0;
    std::int64_t lastPacketMs_ = 0;
    core::TimeoutHandle connectTimer_;
    core::TimeoutHandle heartbeatTimer_;
    // Last member: destroyed first, so its thread is joined before anything else goes.
    std::unique_ptr<LiveTransport> transport_;
};

}  // namespace platform::net
