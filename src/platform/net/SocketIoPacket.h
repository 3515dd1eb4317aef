#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/json/Json.h"

// The wire format of socket.io protocol 0.9: the handshake answer and the packets
// "type:id:endpoint:data" that travel one per WebSocket message (or several in one payload framed
// with U+FFFD and their lengths).
namespace platform::net::socketio {

enum class PacketType : int {
    Disconnect = 0,
    Connect = 1,
    Heartbeat = 2,
    Message = 3,
    Json = 4,
    Event = 5,
    Ack = 6,
    Error = 7,
    Noop = 8,
};

struct Packet {
    PacketType type = PacketType::Noop;
    // The message id; empty when the sender wants no acknowledgement.
    std::string id;
    // With an id: true when the sender wants the acknowledgement to carry data ("id+").
    bool ackWithData = false;
    // The namespace; empty for the default one.
    std::string endpoint;
    // The data part, undecoded (for an event, the JSON text {"name", "args"}).
    std::string data;
};

// The answer to "GET /socket.io/1/": "sid:heartbeat:closeTimeout:transports".
struct Handshake {
    std::string sid;
    // Time without a packet from the server after which the connection counts as dead; 0 when
    // the server runs without heartbeats. The server gives seconds, possibly with a fraction.
    std::int64_t heartbeatTimeoutMs = 0;
    std::int64_t closeTimeoutMs = 0;
    std::vector<std::string> transports;

    bool supports(std::string_view transport) const;
};

// Reads a handshake answer; no value for a malformed one (no session id, or time-outs that are
// no numbers of seconds).
std::optional<Handshake> parseHandshake(std::string_view body);

// The handshake path for a cache-busting time stamp in milliseconds.
std::string handshakePath(std::int64_t timeMs);
// The WebSocket path of a session.
std::string websocketPath(std::string_view sid);

std::string encode(const Packet& packet);
// One packet; no value when the text does not have the "type:id:endpoint" shape or names an
// unknown type.
std::optional<Packet> decodePacket(std::string_view text);
// The packets of one transport message: a single packet, or a payload of
// "\uFFFD<length>\uFFFD<packet>" parts, where lengths count UTF-16 code units as the server's
// scripting runtime counts string lengths. Malformed parts are skipped; a truncated or
// malformed frame ends the payload.
std::vector<Packet> decodePayload(std::string_view text);

// Ready-made packets of the default namespace.
std::string heartbeatPacket();               // "2::"
std::string disconnectPacket();              // "0::"
std::string ackPacket(std::string_view id);  // "6:::<id>"
// "5:::{"name":...,"args":[...]}": an event with its argument list.
std::string eventPacket(std::string_view name, const json::Json& args);

// The name and argument list of an event packet's data; no value for data that is no JSON object
// with a text "name". Missing or non-list "args" read as an empty list.
struct EventData {
    std::string name;
    json::Json args;
};
std::optional<EventData> decodeEvent(std::string_view data);

// The reason and advice of an error packet's data "reason+advice" (given by their indices),
// as readable text, e.g. "unauthorized" or "client not handshaken (reconnect)".
std::string describeError(std::string_view data);

}  // namespace platform::net::socketio
