/*
 * Converts between socket.io 0.9 text and packet values, keeping no state between calls. Incoming
 * text goes through decodePayload, which cuts out the frames and hands each one to decodePacket;
 * the data part stays raw there, so an event still needs decodeEvent and an error describeError.
 * Outgoing packets are built by plainPacket and written by encode. Malformed input yields no value
 * or fewer packets.
 */
#include "platform/net/SocketIoPacket.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace platform::net::socketio {

namespace {

// U+FFFD in UTF-8, the payload frame marker.
constexpr std::string_view kFrameMark = "\xEF\xBF\xBD";

// The whole text must be digits that fit an int: "12a" stops before the end, a huge number sets
// ec, and a minus sign, which from_chars accepts, is caught by the range check.
std::optional<int> wholeNumber(std::string_view text) {
    int value = 0;
    if (text.empty()) return std::nullopt;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc{} || end != text.data() + text.size() || value < 0) return std::nullopt;
    return value;
}

// Seconds as the server writes them ("60", "0.5") in milliseconds.
std::optional<std::int64_t> secondsAsMs(std::string_view text) {
    double seconds = 0;
    if (text.empty()) return std::nullopt;
    auto [end, ec] =
        std::from_chars(text.data(), text.data() + text.size(), seconds, std::chars_format::fixed);
    // Written as !(seconds >= 0) so that NaN, which from_chars can read, is refused too; the upper
    // limit also stops infinity and keeps the cast below in range.
    if (ec != std::errc{} || end != text.data() + text.size() || !(seconds >= 0) || seconds > 1e9)
        return std::nullopt;
    // Adding 0.5 rounds to the nearest millisecond: "0.0126" becomes 12.6, then 13.1, and is cut
    // to 13.
    return static_cast<std::int64_t>(seconds * 1000.0 + 0.5);
}

// Returns at least one part, even for empty text, so callers may read parts[0] unchecked. Empty
// parts are kept ("a::b" gives three), and the views point into the caller's text.
std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        std::size_t at = text.find(separator, start);
        if (at == std::string_view::npos) {
            parts.push_back(text.substr(start));
            return parts;
        }
        parts.push_back(text.substr(start, at - start));
        start = at + 1;
    }
}

// Bytes of the UTF-8 sequence that starts with `lead` (1 for a stray byte).
std::size_t sequenceLength(unsigned char lead) {
    if (lead >= 0xF0 && lead < 0xF8) return 4;
    if (lead >= 0xE0) return lead < 0xF0 ? 3 : 1;
    if (lead >= 0xC0) return 2;
    return 1;
}

// The byte length of the first `units` UTF-16 code units of `text`, or no value when the text is
// shorter or the count ends inside a character.
std::optional<std::size_t> bytesOfUtf16Units(std::string_view text, std::size_t units) {
    std::size_t pos = 0;
    while (units > 0) {
        if (pos >= text.size()) return std::nullopt;
        // Capped at the bytes left, so a sequence cut off at the end cannot push pos past the
        // text.
        std::size_t len = std::min(sequenceLength(static_cast<unsigned char>(text[pos])), text.size() - pos);
        std::size_t cost = len == 4 ? 2 : 1;  // characters beyond U+FFFF are surrogate pairs
        // For "a" followed by a four-byte character, 3 units give 1 + 4 = 5 bytes, while 2 units
        // would split the surrogate pair and give no value.
        if (cost > units) return std::nullopt;
        units -= cost;
        pos += len;
    }
    return pos;
}

}  // namespace

bool Handshake::supports(std::string_view transport) const {
    return std::find(transports.begin(), transports.end(), transport) != transports.end();
}

std::optional<Handshake> parseHandshake(std::string_view body) {
    while (!body.empty() && (body.back() == '\n' || body.back() == '\r' || body.back() == ' ')) {
        body.remove_suffix(1);
    }
    auto parts = split(body, ':');
    // Exactly four fields are required, though the time-outs and the transport list may be empty.
    if (parts.size() != 4 || parts[0].empty()) return std::nullopt;
    Handshake hs;
    hs.sid = std::string(parts[0]);
    // An empty timeout means the feature is off on the server.
    for (auto [text, field] :
         {std::pair{parts[1], &hs.heartbeatTimeoutMs}, std::pair{parts[2], &hs.closeTimeoutMs}}) {
        if (text.empty()) continue;
        auto value = secondsAsMs(text);
        if (!value) return std::nullopt;
        *field = *value;
    }
    for (auto name : split(parts[3], ',')) {
        if (!name.empty()) hs.transports.emplace_back(name);
    }
    return hs;
}

std::string handshakePath(std::int64_t timeMs) {
    return "/socket.io/1/?t=" + std::to_string(timeMs);
}

std::string websocketPath(std::string_view sid) {
    return "/socket.io/1/websocket/" + std::string(sid);
}

std::string encode(const Packet& packet) {
    std::string out = std::to_string(static_cast<int>(packet.type));
    out += ':';
    out += packet.id;
    if (!packet.id.empty() && packet.ackWithData) out += '+';
    out += ':';
    out += packet.endpoint;
    // Without data the third colon is left out too, so a heartbeat is "2::", while an ack of id 5
    // is "6:::5".
    if (!packet.data.empty()) {
        out += ':';
        out += packet.data;
    }
    return out;
}

std::optional<Packet> decodePacket(std::string_view text) {
    std::size_t colon = text.find(':');
    if (colon == std::string_view::npos) return std::nullopt;
    auto type = wholeNumber(text.substr(0, colon));
    // wholeNumber has already refused negatives, so the upper bound alone makes the cast below
    // valid.
    if (!type || *type > static_cast<int>(PacketType::Noop)) return std::nullopt;
    Packet packet;
    packet.type = static_cast<PacketType>(*type);

    std::size_t pos = colon + 1;
    std::size_t idEnd = pos;
    while (idEnd < text.size() && text[idEnd] >= '0' && text[idEnd] <= '9') ++idEnd;
    packet.id = std::string(text.substr(pos, idEnd - pos));
    pos = idEnd;
    if (pos < text.size() && text[pos] == '+') {
        // A "+" with no id before it is skipped without setting the flag.
        packet.ackWithData = !packet.id.empty();
        ++pos;
    }
    if (pos >= text.size() || text[pos] != ':') return std::nullopt;
    ++pos;

    std::size_t endpointEnd = text.find(':', pos);
    // "2::" ends here with an empty endpoint: pos equals the text's size, which substr still
    // allows.
    if (endpointEnd == std::string_view::npos) {
        packet.endpoint = std::string(text.substr(pos));
        return packet;
    }
    packet.endpoint = std::string(text.substr(pos, endpointEnd - pos));
    // Only the first colon after the endpoint separates, so colons inside JSON data survive.
    packet.data = std::string(text.substr(endpointEnd + 1));
    return packet;
}

std::vector<Packet> decodePayload(std::string_view text) {
    std::vector<Packet> packets;
    if (!text.starts_with(kFrameMark)) {
        if (auto packet = decodePacket(text)) packets.push_back(std::move(*packet));
        return packets;
    }
    std::size_t pos = 0;
    while (pos < text.size()) {
        if (text.substr(pos, kFrameMark.size()) != kFrameMark) break;
        pos += kFrameMark.size();
        std::size_t lengthEnd = text.find(kFrameMark, pos);
        if (lengthEnd == std::string_view::npos) break;
        auto units = wholeNumber(text.substr(pos, lengthEnd - pos));
        if (!units) break;
        pos = lengthEnd + kFrameMark.size();
        // The length counts units, not bytes, so it has to be converted before cutting; taken as
        // bytes, any non-ASCII text would shift the following frames.
        auto bytes = bytesOfUtf16Units(text.substr(pos), static_cast<std::size_t>(*units));
        if (!bytes) break;
        // An unreadable packet is dropped but pos still moves past it, because its length is
        // known; the breaks above keep the packets already decoded.
        if (auto packet = decodePacket(text.substr(pos, *bytes))) packets.push_back(std::move(*packet));
        pos += *bytes;
    }
    return packets;
}

namespace {
// A packet of the default namespace without id.
std::string plainPacket(PacketType type, std::string data = {}) {
    Packet packet;
    packet.type = type;
    packet.data = std::move(data);
    return encode(packet);
}
}  // namespace

std::string heartbeatPacket() {
    return plainPacket(PacketType::Heartbeat);
}

std::string disconnectPacket() {
    return plainPacket(PacketType::Disconnect);
}

// The acknowledged id travels in the data part; the packet's own id stays empty.
std::string ackPacket(std::string_view id) {
    return plainPacket(PacketType::Ack, std::string(id));
}

std::string eventPacket(std::string_view name, const json::Json& args) {
    json::Json event = json::Json::object();
    event["name"] = std::string(name);
    // An empty or non-list argument leaves "args" out, which decodeEvent reads back as an empty
    // list.
    if (args.is_array() && !args.empty()) event["args"] = args;
    return plainPacket(PacketType::Event, json::stringify(event));
}

std::optional<EventData> decodeEvent(std::string_view data) {
    auto value = json::parse(data);
    if (!value || !value->is_object()) return std::nullopt;
    const json::Json* name = json::find(*value, "name");
    if (!name || !name->is_string()) return std::nullopt;
    EventData event{name->get<std::string>(), json::Json::array()};
    const json::Json* args = json::find(*value, "args");
    if (args && args->is_array()) event.args = *args;
    return event;
}

std::string describeError(std::string_view data) {
    static constexpr std::array<std::string_view, 3> kReasons = {"transport not supported",
                                                                 "client not handshaken", "unauthorized"};
    auto parts = split(data, '+');
    std::string text;
    // "2+0" gives "unauthorized (reconnect)"; an index outside the table, such as "7", is shown as
    // it came, and empty data becomes "error".
    if (auto reason = wholeNumber(parts[0]); reason && *reason < static_cast<int>(kReasons.size())) {
        text = std::string(kReasons[static_cast<std::size_t>(*reason)]);
    } else {
        text = parts[0].empty() ? "error" : std::string(parts[0]);
    }
    if (parts.size() > 1 && parts[1] == "0") text += " (reconnect)";
    return text;
}

}  // namespace platform::net::socketio
