#pragma once

#include <functional>
#include <memory>
#include <string>

// The byte-moving half of the live channel: one HTTP GET (the socket.io handshake) and one
// WebSocket at a time, to one server. The socket.io client drives it; tests drive the client
// through a scripted stand-in of this interface.
namespace platform::net {

enum class TransportFailure {
    None,      // no failure (for a channel: the peer ended the stream)
    Io,        // name lookup, connection, reading or writing failed
    Security,  // the TLS handshake or the server's certificate was refused
};

struct LiveAddress {
    std::string host;
    std::string port;
    // TLS (https for the handshake, wss for the channel) with the server's certificate checked
    // against the system's trusted roots, plus `caFile` when given, and against `host`.
    bool secure = false;
    std::string caFile;
};

class LiveTransport {
  public:
    struct HttpAnswer {
        TransportFailure failure = TransportFailure::None;
        std::string error;  // what failed, for the failure reports
        int status = 0;
        std::string body;
    };
    using HttpDone = std::function<void(HttpAnswer)>;

    struct ChannelHandlers {
        std::function<void()> opened;
        std::function<void(std::string text)> message;
        // The channel ended: by the peer (failure None), or by a failure. Called once, unless
        // close() came first.
        std::function<void(TransportFailure failure, std::string error)> closed;
    };

    virtual ~LiveTransport() = default;

    // Every callback may run on the transport's own thread. None runs once the transport has been
    // destroyed; one already under way when close() is called may still arrive, so callers tell
    // stale calls apart themselves.

    // GETs `target` (path and query); `done` is called once.
    virtual void get(const LiveAddress& address, const std::string& target, HttpDone done) = 0;
    // Opens a WebSocket to `target`.
    virtual void open(const LiveAddress& address, const std::string& target, ChannelHandlers handlers) = 0;
    // Sends one text message on the open channel, after the ones sent before; dropped when no
    // channel is open.
    virtual void send(std::string text) = 0;
    // Ends the request or channel under way: the messages already sent go out first, then the
    // channel is closed without waiting for the peer.
    virtual void close() = 0;
};

// The transport on Boost.Beast, with its own I/O thread.
std::unique_ptr<LiveTransport> makeWebSocketTransport();

}  // namespace platform::net
