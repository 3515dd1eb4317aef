/*
 * Checks the text format of socket.io 0.9 without a socket: fixed strings go through the parsers,
 * and built packets are compared character by character. It moves from the handshake answer to
 * single packets, then to payloads that frame several packets, and last to the JSON inside an
 * event. A malformed handshake, packet or event must give an empty result, while a damaged payload
 * keeps the packets read before the damage. The tests share no state and can run in any order.
 */
#include <gtest/gtest.h>

#include "platform/net/SocketIoPacket.h"

using namespace platform::net::socketio;
using platform::json::Json;

TEST(SocketIoHandshake, ReadsSessionTimeoutsAndTransports) {
    // Times arrive in seconds and are kept in milliseconds, so 60 becomes 60000. The newline at
    // the end of the answer must not make it fail.
    auto hs = parseHandshake("4dGx_Kq-9:60:25:websocket,htmlfile,xhr-polling\n");
    ASSERT_TRUE(hs);
    EXPECT_EQ(hs->sid, "4dGx_Kq-9");
    EXPECT_EQ(hs->heartbeatTimeoutMs, 60000);
    EXPECT_EQ(hs->closeTimeoutMs, 25000);
    EXPECT_TRUE(hs->supports("websocket"));
    EXPECT_FALSE(hs->supports("flashsocket"));

    // A server without heartbeats sends an empty heartbeat time-out.
    auto quiet = parseHandshake("abc::60:websocket");
    ASSERT_TRUE(quiet);
    EXPECT_EQ(quiet->heartbeatTimeoutMs, 0);
    // A server set up with short time-outs writes them with a fraction.
    EXPECT_EQ(parseHandshake("abc:1.5:0.25:websocket")->heartbeatTimeoutMs, 1500);

    // An answer needs exactly four fields, a session that is not empty and plain decimal times.
    // "6x", "-5" and "1e3" are refused, though a lenient number parser would read 6, -5 and 1000.
    for (const char* bad : {"", "handshake error", ":60:60:websocket", "abc:6x:60:websocket", "abc:60:60",
                            "abc:60:60:websocket:extra", "abc:-5:60:websocket", "abc:1e3:60:websocket"}) {
        EXPECT_FALSE(parseHandshake(bad)) << bad;
    }
    EXPECT_EQ(handshakePath(1700000000123), "/socket.io/1/?t=1700000000123");
    EXPECT_EQ(websocketPath("abc"), "/socket.io/1/websocket/abc");
}

TEST(SocketIoPacket, DecodesTheFourParts) {
    struct Case {
        const char* text;
        PacketType type;
        const char* id;
        bool ackWithData;
        const char* endpoint;
        const char* data;
    };
    // The fields are type, id, endpoint and data. Only the first three colons part them, so
    // "hello: world" keeps its own. A plus after the id is not part of it: "12+" gives id "12"
    // with ackWithData set.
    const Case cases[] = {
        {"2::", PacketType::Heartbeat, "", false, "", ""},
        {"1::", PacketType::Connect, "", false, "", ""},
        {"0::/chat", PacketType::Disconnect, "", false, "/chat", ""},
        {"5:::{\"name\":\"a\"}", PacketType::Event, "", false, "", "{\"name\":\"a\"}"},
        {"5:12+::{\"name\":\"a\"}", PacketType::Event, "12", true, "", "{\"name\":\"a\"}"},
        {"3:7::hello: world", PacketType::Message, "7", false, "", "hello: world"},
        {"7:::2+0", PacketType::Error, "", false, "", "2+0"},
        {"8::", PacketType::Noop, "", false, "", ""},
        {"6:::4+[\"x\"]", PacketType::Ack, "", false, "", "4+[\"x\"]"},
    };
    for (const auto& c : cases) {
        auto packet = decodePacket(c.text);
        // Fatal, because the lines below dereference the packet.
        ASSERT_TRUE(packet) << c.text;
        EXPECT_EQ(packet->type, c.type) << c.text;
        EXPECT_EQ(packet->id, c.id) << c.text;
        EXPECT_EQ(packet->ackWithData, c.ackWithData) << c.text;
        EXPECT_EQ(packet->endpoint, c.endpoint) << c.text;
        EXPECT_EQ(packet->data, c.data) << c.text;
        // What decodes encodes back to the same text.
        EXPECT_EQ(encode(*packet), c.text);
    }
    // In turn: nothing at all, no separators, a type above 8, a type that is no digit, an id that
    // is not a number, and a negative type.
    for (const char* bad : {"", "2", "9::", "x::", "5:1x::{}", "-1::"})
        EXPECT_FALSE(decodePacket(bad)) << bad;
}

TEST(SocketIoPacket, PayloadLengthsCountUtf16Units) {
    // "é" is one unit (two bytes), "😀" two units (four bytes), as the server counts string length.
    const std::string first = "5:::{\"name\":\"é😀\"}";
    // The first packet has 18 units but 21 bytes, since its two special characters take 3 units
    // and 6 bytes. Counting bytes would cut it short and lose the packet after it.
    const std::string second = "2::";
    // U+FFFD in UTF-8. It stands before and after each length, so a length has no fixed width.
    const std::string mark = "\xEF\xBF\xBD";
    const std::string payload = mark + "18" + mark + first + mark + "3" + mark + second;
    auto packets = decodePayload(payload);
    ASSERT_EQ(packets.size(), 2u);
    EXPECT_EQ(packets[0].data, "{\"name\":\"é😀\"}");
    EXPECT_EQ(packets[1].type, PacketType::Heartbeat);

    // A frame longer than what is left ends the payload; what came before is kept.
    auto cut = decodePayload(mark + "3" + mark + "2::" + mark + "40" + mark + "5:::{}");
    // The second frame claims 40 units where "5:::{}" has 6, so only the heartbeat before it
    // remains.
    ASSERT_EQ(cut.size(), 1u);
    EXPECT_EQ(cut[0].type, PacketType::Heartbeat);
    EXPECT_TRUE(decodePayload(mark + "x" + mark + "2::").empty());
    EXPECT_TRUE(decodePayload("garbage").empty());
}

TEST(SocketIoPacket, EventsCarryNameAndArgumentList) {
    Json args = Json::array({Json::parse(R"({"zelvo":{"firstReal":1,"nested":[1,2]}})"), "text"});
    // The comparison is on text, so the order of the keys counts: name, then args.
    EXPECT_EQ(eventPacket("zelvo_reel_win", args),
              R"(5:::{"name":"zelvo_reel_win","args":[{"zelvo":{"firstReal":1,"nested":[1,2]}},"text"]})");
    // Without arguments the list is left out, as the server's own encoder does.
    EXPECT_EQ(eventPacket("ping", Json::array()), R"(5:::{"name":"ping"})");

    auto event = decodeEvent(R"({"name":"big_win","args":[{"user_id":3,"silver":100}]})");
    ASSERT_TRUE(event);
    EXPECT_EQ(event->name, "big_win");
    EXPECT_EQ(event->args, Json::parse(R"([{"user_id":3,"silver":100}])"));
    auto bare = decodeEvent(R"({"name":"close_chain"})");
    ASSERT_TRUE(bare);
    // A missing list decodes as an empty array, not as null, so listeners get a list in both
    // cases.
    EXPECT_EQ(bare->args, Json::array());
    // The text must be a JSON object whose name is a string; args may be missing, the name may
    // not.
    for (const char* bad : {"", "{", "[]", R"({"args":[]})", R"({"name":5})"})
        EXPECT_FALSE(decodeEvent(bad)) << bad;

    EXPECT_EQ(heartbeatPacket(), "2::");
    EXPECT_EQ(disconnectPacket(), "0::");
    EXPECT_EQ(ackPacket("7"), "6:::7");
    // The number before the plus is the reason and the one after it the advice. Without advice the
    // brackets are left out, and empty data falls back to "error".
    EXPECT_EQ(describeError("2+0"), "unauthorized (reconnect)");
    EXPECT_EQ(describeError("1"), "client not handshaken");
    EXPECT_EQ(describeError(""), "error");
}
