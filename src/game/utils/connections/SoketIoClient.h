#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Runtime.h"
#include "platform/json/Json.h"
#include "platform/net/LiveTransport.h"
#include "platform/net/SocketIoClient.h"
#include "utils/connections/BaseResponse.h"
#include "utils/connections/ConnactionMain.h"

namespace zelvo {

// The one live connection to the game's live server (socket.io 0.9), for the whole run.
//
// Constructing it makes the first connection attempt. It reconnects without end: an error while
// unconnected, and the end of a connection ("close"), start a new attempt 1,000 ms later, at most
// one waiting at a time, so a server that closes at once meets no busy loop. Errors while
// connected are left to the "close" that follows them.
//
// Incoming events go through the registry: for each event of a registered name a fresh handler
// gets the payload (the event's first argument, an object) through `parseResponse`. While the
// enable flag is off (the client in the background) events are dropped, not kept for later; the
// channel test is still answered and "init_id" still handled, since neither changes any state.
// An event whose payload it reads but does not get as an object is ignored with a log.
//
// Outgoing events go out as one argument of JSON text; one sent while the connection is down is
// lost, and the sender is not told.
class SoketIoClient : public ConnactionMain {
public:
    using Json = platform::json::Json;
    using Live = platform::net::SocketIoClient;
    // Makes a fresh handler of an event's kind; empty for an event received and ignored.
    using Handler = std::function<std::shared_ptr<BaseResponse>()>;
    using Registry = std::vector<std::pair<std::string, Handler>>;
    using TransportFactory = std::function<std::unique_ptr<platform::net::LiveTransport>()>;

    static constexpr std::int64_t RECONNECT_DELAY_MS = 1000;
    static constexpr std::size_t MAX_CALLBACK_LENGTH = 64;
    static constexpr const char* INIT_ID = "init_id";
    static constexpr const char* CHANNEL_TEST = "chan_request_response_test";
    static constexpr const char* RELOAD_BY_TOURNAMENT = "reload_by_tournament";
    static constexpr const char* SESSION_TIMEOUT_MESSAGE = "Oops!<br>Session<br>timeout.";

    // Stores the address and makes the first connection attempt.
    SoketIoClient(const std::string& host, std::int32_t port);
    ~SoketIoClient() override;
    SoketIoClient(const SoketIoClient&) = delete;
    SoketIoClient& operator=(const SoketIoClient&) = delete;

    // The enable flag: off while the client is in the background.
    static bool isEnable();
    static void isEnable(bool value);

    // One connection attempt on the one socket.io client (made by the first attempt).
    void SoketIoConnect();
    // Registers the listeners of the connection and of the registry's events, once.
    void connect();
    // Sends the event `type` with the JSON text of `obj` as its argument.
    virtual void sendRequest(const std::string& type, const Json& obj);

    // The socket.io client, on which other parts listen for events directly (after the registry's
    // own listeners); none before the first attempt.
    const std::shared_ptr<Live>& socket() const { return _socket; }
    bool connected() const { return mConnected; }
    // Whether a new attempt waits for its time.
    bool reconnecting() const { return retry_.pending(); }

    // The incoming events, in the order their listeners are registered, with their handlers.
    static const Registry& registry();

    // The transport of the socket.io clients made from now on (none: the WebSocket one); for
    // tests that play the server. Returns the previous one.
    static TransportFactory liveTransport(TransportFactory factory);

protected:
    // A stand-in that makes no connection and keeps the address as it is.
    SoketIoClient() = default;

private:
    void onEvent(const std::string& name, const Json& args);
    void answerChannelTest(const Json& payload);
    void retryLater();

    static bool _isEnable;
    bool mConnected = false;
    std::shared_ptr<Live> _socket;
    bool _init = false;
    std::vector<platform::core::ListenerId> listeners_;
    platform::core::TimeoutHandle retry_;
};

}  // namespace zelvo
