// The live connection on the virtual clock, against a live server played by the test: one
// connection for the run, its reconnection, the enable flag, the registry, the channel test, the
// session time-out window and the greeting "init_id".
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/fixtures/Fixtures.h"
#include "game/utils/connections/FakeLiveServer.h"
#include "game/utils/connections/serverBridges/AnswerFixture.h"
#include "gameViews/PopupWindows/PopupWindowsController.h"
#include "storage/player/PlayerStorage.h"
#include "utils/connections/ServerRequest.h"
#include "utils/connections/SocketBriges/UserInfoResponse.h"

namespace zelvo {
namespace {

using test::Json;
using Events = std::vector<std::pair<std::string, Json>>;

// Fixture for the tests below: each starts with no connection, a fixed address, a current player
// and the platform "ipad". The connection, its address and the enable flag are reached through
// static calls, so they outlast a test; what is changed here has to be put back in TearDown.
class LiveConnectionTest : public test::AnswerFixture {
protected:
    void SetUp() override {
        AnswerFixture::SetUp();
        // Lets go of any connection an earlier test made. While one is held, SoketConnect{} keeps
        // it, and the handshake counts below would not start from a new client.
        SoketConnect::socket(nullptr);
        // Saved before the overwrite below, so that TearDown can restore what other tests expect.
        host_ = SoketConnect::host();
        port_ = SoketConnect::port();
        SoketConnect::host("127.0.0.1");
        SoketConnect::port(8081);
        // The greeting is answered with this player's id, which the tests read back through
        // current().
        GameStorage::getInstance().playerStorage()->createCurrentPlayer(
            fixtures::load("login_answer.json")["data"]["user"]);
        // The "platform" value that the user_info answers are compared with.
        app.platform("ipad");
    }
    void TearDown() override {
        // Some tests end with the flag off; left so, it would make later tests drop their events.
        SoketIoClient::isEnable(true);
        SoketConnect::host(host_);
        SoketConnect::port(port_);
        AnswerFixture::TearDown();
    }

    // Opens the connection and lets the server accept it.
    SoketIoClient& open() {
        // The order matters: constructing SoketConnect leaves a handshake pending, and accept()
        // answers that one. With none pending and no open channel, accept() does nothing, which
        // the check below would reveal.
        SoketConnect{};
        server.accept();
        EXPECT_TRUE(client().connected());
        return client();
    }
    // Dereferences the shared socket, so call it only after a SoketConnect has been constructed in
    // the test.
    SoketIoClient& client() { return *SoketConnect::socket(); }

    test::FakeLiveServer& server = liveServer;

private:
    std::string host_;
    std::int32_t port_ = 0;
};

TEST_F(LiveConnectionTest, OneConnectionForTheRunAtTheAddressItWasMadeWith) {
    SoketConnect{};
    SoketIoClient* first = SoketConnect::socket();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(server.handshakes(), 1);
    EXPECT_EQ(server.wire().address.host, "127.0.0.1");
    EXPECT_EQ(server.wire().address.port, "8081");

    // The new address is set while a connection exists, so the next SoketConnect{} must neither
    // replace the client nor start a second handshake.
    SoketConnect::host("127.0.0.2");
    SoketConnect::port(9999);
    SoketConnect{};
    EXPECT_EQ(SoketConnect::socket(), first);
    EXPECT_EQ(server.handshakes(), 1);

    server.accept();
    EXPECT_TRUE(first->connected());
    EXPECT_TRUE(server.events().empty()) << "the client says nothing until it is greeted";
}

TEST_F(LiveConnectionTest, ReconnectsAtMostOnceAtATimeAndNeverSoonerThanASecond) {
    SoketConnect{};
    server.unreachable();
    EXPECT_TRUE(client().reconnecting());
    // The wait is tested on both sides of its limit: at 999 ms there is still one handshake, at
    // 1000 ms the second.
    rt.advance(999);
    EXPECT_EQ(server.handshakes(), 1);
    rt.advance(1);
    EXPECT_EQ(server.handshakes(), 2) << "1000 ms after an error while unconnected";

    // Connected: an error report starts nothing; the close that ends the connection waits too.
    server.accept();
    ASSERT_TRUE(client().connected());
    // An error packet on a live session leaves the session up, so no reconnection may be pending
    // before the drop below.
    server.packet("7:::1");
    EXPECT_TRUE(client().connected());
    EXPECT_FALSE(client().reconnecting());
    server.drop();
    EXPECT_FALSE(client().connected());
    EXPECT_EQ(server.handshakes(), 2) << "not at once";
    rt.advance(1000);
    EXPECT_EQ(server.handshakes(), 3);

    // A server that accepts and closes at once, again and again: one attempt a second.
    for (int i = 0; i < 5; ++i) {
        // Each round takes 1000 ms and adds one handshake. Round 0 starts at 3, still shows 3
        // after 500 ms and reaches 4 after the next 500; five rounds end at 8. drop(false) closes
        // the channel without the "0::" packet.
        server.accept();
        server.drop(false);
        rt.advance(500);
        EXPECT_EQ(server.handshakes(), 3 + i) << "attempt " << i;
        rt.advance(500);
    }
    EXPECT_EQ(server.handshakes(), 8);
}

TEST_F(LiveConnectionTest, AnAttemptTheServerNeverAnswersEndsAndIsTriedAgain) {
    SoketConnect{};
    // The handshake stays unanswered here, unlike unreachable(), which reports a failure. The
    // attempt ends at 10000 ms and the next begins 1000 ms later, at 11000.
    rt.advance(9999);
    EXPECT_EQ(server.handshakes(), 1);
    rt.advance(1);  // the client gives the attempt up
    EXPECT_TRUE(client().reconnecting());
    rt.advance(1000);
    EXPECT_EQ(server.handshakes(), 2);
    server.accept();
    EXPECT_TRUE(client().connected());
    EXPECT_FALSE(client().reconnecting());
}

TEST_F(LiveConnectionTest, GreetingIsAnsweredWithThePlayerAndThePlatformAlsoInTheBackground) {
    open();
    // The greeting must get through although the flag is off; ordinary events are dropped then, as
    // the next test shows.
    SoketIoClient::isEnable(false);
    server.emit("init_id", Json::array({Json::object()}));
    server.emit("init_id");  // no payload at all: the greeting reads none
    const Events expected{{"user_info", {{"user_id", current()->id()}, {"platform", "ipad"}}},
                          {"user_info", {{"user_id", current()->id()}, {"platform", "ipad"}}}};
    EXPECT_EQ(server.events(), expected);
}

TEST_F(LiveConnectionTest, EventsWhileDisabledAreDroppedNotReplayed) {
    open();
    SoketIoClient::isEnable(false);
    server.emit("reload_by_tournament", Json::array({Json::object()}));
    SoketIoClient::isEnable(true);
    // Gives a stored event time to come out after enabling; the popup must still be absent.
    rt.advance(10000);
    EXPECT_FALSE(screen->popupWindows()->checkExist(PopupWindowsController::ERROR_POPUP));

    server.emit("reload_by_tournament");
    EXPECT_TRUE(screen->popupWindows()->checkExist(PopupWindowsController::ERROR_POPUP));
    // A repeat while the popup is already up; the connection has to survive this one too.
    server.emit("reload_by_tournament");
    EXPECT_TRUE(client().connected()) << "the session time-out changes nothing else";
}

TEST_F(LiveConnectionTest, ChannelTestIsAnsweredAlsoWhileDisabledForAShortNameOnly) {
    open();
    SoketIoClient::isEnable(false);
    // 64 characters is the longest name answered. Of the seven payloads only "chan_ok" and this
    // one get an answer; 65 characters, an empty name, null, a number and a missing key get none.
    const std::string longest(64, 'c');
    for (const Json& payload : {Json{{"callback", "chan_ok"}}, Json{{"callback", longest}},
                                Json{{"callback", longest + "c"}}, Json{{"callback", ""}}, Json{{"callback", nullptr}},
                                Json{{"callback", 12}}, Json::object()}) {
        server.emit("chan_request_response_test", Json::array({payload}));
    }
    const Events expected{{"chan_ok", {{"status", 1}}}, {longest, {{"status", 1}}}};
    EXPECT_EQ(server.events(), expected);
}

TEST_F(LiveConnectionTest, PayloadThatIsNoObjectIsIgnoredWithALog) {
    open();
    // Records may exist already, so the test counts only those added after this point.
    const std::size_t before = logs().size();
    server.emit("chan_request_response_test");
    server.emit("chan_request_response_test", Json::array({"callback"}));
    server.emit("user_online", Json::array({Json{5}}));
    EXPECT_TRUE(server.events().empty());
    // One record for each event: the second of one event within the minute is left out.
    const auto sent = logs();
    // Three events give two records: the clock does not move between them, so the second
    // chan_request_response_test is left out and user_online, a different event, gets its own.
    ASSERT_EQ(sent.size(), before + 2);
    EXPECT_EQ(sent.back()["category"], "SOCKET");
    EXPECT_EQ(sent.back()["message"]["message"], "LiveEventWithoutPayload");
    EXPECT_EQ(sent.back()["message"]["event"], "user_online");
}

TEST_F(LiveConnectionTest, EventsGoOutAsOneJsonTextAndAreLostWhileDown) {
    open();
    const Json reel = {{"firstReal", 3}, {"secondReal", 5}, {"author", "A"}};
    ServerRequest().newSocketRequest("zelvo_reel_win", {{"zelvo", reel}});
    ASSERT_FALSE(server.wire().sent.empty());
    // The argument is encoded twice: the object is dumped to text, and that text is the single
    // string in "args".
    const Json packet = {{"name", "zelvo_reel_win"}, {"args", Json::array({Json{{"zelvo", reel}}.dump()})}};
    EXPECT_EQ(server.wire().sent.back(), "5:::" + packet.dump());

    server.drop();
    // The wire's record carries on across reconnections, so it is emptied here; otherwise the reel
    // event would hide whether big_win was sent.
    server.forgetSent();
    ServerRequest().newSocketRequest("big_win", {{"silver", 150}});
    EXPECT_TRUE(server.events().empty());
    rt.advance(1000);
    server.accept();
    EXPECT_TRUE(server.events().empty()) << "no queue, no retry";
}

TEST_F(LiveConnectionTest, RegistryListensFirstAndInItsOrder) {
    const auto& registry = SoketIoClient::registry();
    ASSERT_EQ(registry.size(), 29u);
    EXPECT_EQ(registry.front().first, "init_id");
    EXPECT_EQ(registry[6].first, "chan_request_response_test");
    EXPECT_EQ(registry[9].first, "reload_by_tournament");
    EXPECT_EQ(registry.back().first, "request_silver");

    open();
    std::vector<std::string> order;
    // Added after the connection is open, hence behind the registry's own listener. If that one
    // ran first, its answer is already among the sent events when this listener looks.
    client().socket()->addEventListener("chan_request_response_test", [&](platform::core::Event&) {
        order.push_back(server.events().empty() ? "direct before the answer" : "direct after the answer");
    });
    server.emit("chan_request_response_test", Json::array({Json{{"callback", "cb"}}}));
    EXPECT_EQ(order, std::vector<std::string>{"direct after the answer"});
}

TEST_F(LiveConnectionTest, GreetingBeforeThePlayerWaitsForHim) {
    open();
    // A storage of its own, still without a player, since the fixture's storage already has one.
    auto storage = std::make_shared<PlayerStorage>();
    UserInfoResponse(storage).parseResponse(nullptr);
    EXPECT_TRUE(server.events().empty());
    storage->createCurrentPlayer(Json{{"user_id", 31}, {"in_game", true}});
    // The same player is created a second time to show that the waiting greeting is answered once,
    // not at each creation.
    storage->createCurrentPlayer(Json{{"user_id", 31}});
    EXPECT_EQ(server.events(), (Events{{"user_info", {{"user_id", 31}, {"platform", "ipad"}}}})) << "once";

    auto nobody = std::make_shared<PlayerStorage>();
    UserInfoResponse(nobody).parseResponse(nullptr);
    nobody->createCurrentPlayer(
        Json{{"user_id", 0}, {"username", "Nobody"}, {"silver", 70}, {"facebook_id", "fb-9"}, {"setting", {{"rate", 30}}}});
    // Still the one event of player 31: the id 0 sends no user_info and leaves a log record
    // instead.
    EXPECT_EQ(server.events().size(), 1u);
    const auto sent = logs();
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.back()["category"], "USER_INIT");
    EXPECT_EQ(sent.back()["message"]["message"], "UserIDError");
    // The log carries the player record as the client holds it.
    const Json& record = sent.back()["message"]["response"];
    EXPECT_EQ(record["user_id"], 0);
    EXPECT_EQ(record["username"], "Nobody");
    EXPECT_EQ(record["facebook_id"], "fb-9");
    EXPECT_EQ(record["silver"], 70);
    EXPECT_EQ(record["setting"]["rate"], 30);
}

}  // namespace
}  // namespace zelvo
