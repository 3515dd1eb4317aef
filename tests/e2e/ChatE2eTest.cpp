// The built client, headless, against the stand-in server: a chat with the chain partner, a
// second guest played by the test on the live channel. The client invites the friend, who
// accepts; the friend's line arrives while the window is closed and shows in the bubble; a touch
// on the bubble opens the window with the line as sent; the client answers with spaces around its
// line and Enter, the friend hears it trimmed; unpinned, the window closes after the next line.
// The pictures stay in the build folder (tests/e2e/chat-*.png) for a person to look at.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "GatedRun.h"
#include "LivePeer.h"

namespace {

using namespace e2e;
using testsupport::DevServer;

// The friends panel at (800, 175): its FRIENDS tab, the friend's row, the player popup's PLAY IN
// ZELVO CHAIN. The chat's container stands 47 px below the panel's top: the window 30 px right of
// it (220 x 300, the pin 56 px left of its right edge, the input 262 px below its top), the bubble
// 100 px right of it and 60 px above.
constexpr int kFriendsTab[] = {854, 202};
constexpr int kFriendRow[] = {940, 280};
constexpr int kPlayButton[] = {957, 345};
constexpr int kBubble[] = {960, 190};
constexpr int kPin[] = {1001, 241};
constexpr Area kWindow{830, 222, 220, 300};

// Types a line into the focused input and presses Enter.
std::string say(const std::string& line) { return "text \"" + line + "\"\nframes 2\nkey 13\n"; }

TEST(ChatE2e, TheFriendsLineInTheBubbleAndTheWindowAndTheClientsAnswersBack) {
    DevServer& server = DevServer::shared();
    server.reset();
    withoutStartBonus(server);
    const std::string device = freshDeviceId();
    const int me = server.control("POST", "game/record", Json{{"device_id", device}, {"fields", {{"tutorial_step", 2}}}})["id"];
    const int partnerId =
        server.control("POST", "game/record", Json{{"device_id", freshDeviceId()}, {"fields", Json::object()}})["id"];
    server.control("POST", "game/friends", Json{{"user_id", me}, {"friends", {partnerId}}});
    LivePeer partner(server, partnerId, {"invite_to_chain_request", "message"});

    const fs::path dir = outputDir();
    const fs::path settings = writeSettings(server, dir / "chat-settings.json", device);
    const fs::path trace = dir / "chat-trace.txt";
    const fs::path bubble = dir / "chat-bubble.png", opened = dir / "chat-window.png",
                   answered = dir / "chat-answered.png", unpinned = dir / "chat-unpinned.png",
                   closed = dir / "chat-closed.png";
    for (const auto& f : {trace, bubble, opened, answered, unpinned, closed}) fs::remove(f);

    const std::string partnerText = std::to_string(partnerId);
    const std::string line = "hi <b>there</b> & you, shall we spin?";
    std::vector<Json> heard;
    const std::vector<Step> steps = {
        Step("complete: tutorial_step_2", "",
             [&] {
                 EXPECT_TRUE(waitForTrace(trace, "friends panel: friends page 1", std::chrono::seconds(60)));
                 ASSERT_TRUE(partner.connect()) << "the friend's live client";
             }),
        Step("friends panel: friends online " + partnerText, "frames 24\n" + tap(kFriendsTab[0], kFriendsTab[1])),
        Step("friends panel: tab freand", "frames 12\n" + tap(kFriendRow[0], kFriendRow[1]), {}, {}, 2),
        Step("friend popup opened: sPlayChain", tap(kPlayButton[0], kPlayButton[1])),
        // The friend accepts and says his line while the client's window is closed.
        Step("chain row: waiting " + partnerText, "",
             [&] {
                 ASSERT_TRUE(partner.receive("invite_to_chain_request"));
                 partner.send("invite_to_chain_response", {{"status", 1}});
             }),
        Step("chain row: playing " + partnerText, "", [&] { partner.send("message", {{"message", line}}); }),
        Step("chat: bubble hi <b>there</b> & you, shall w...", shot(bubble) + tap(kBubble[0], kBubble[1])),
        // The window shows the line; the client answers, pinned, and the window stays.
        Step("chat: window open, pinned, lines 1", shot(opened) + say("   ok <i>sure</i> &amp; go   ")),
        Step("chat: sent ok <i>sure</i> &amp; go", shot(answered) + tap(kPin[0], kPin[1])),
        // Unpinned, the next line closes the window.
        Step("chat: unpinned", shot(unpinned) + say("bye")),
        Step("chat: window closed", shot(closed),
             [&] {
                 for (int i = 0; i < 2; ++i)
                     if (auto m = partner.receive("message")) heard.push_back(*m);
             }),
    };
    runSteps(dir, "chat", settings, trace, steps, [&] { partner.serve(100); });

    ASSERT_EQ(heard.size(), 2u) << "the stand-in relayed both lines to the friend";
    EXPECT_EQ(heard[0]["message"], "ok <i>sure</i> &amp; go") << "trimmed, the markup as typed";
    EXPECT_EQ(heard[1]["message"], "bye");
    // The window is drawn where it opens, and gone after the unpinned send.
    EXPECT_GT(changedPixels(bubble, opened, kWindow), 5000) << "the window over the panel";
    EXPECT_GT(changedPixels(opened, closed, kWindow), 5000) << "the window gone";
    EXPECT_GT(changedPixels(opened, answered, kWindow), 0) << "the answer in the conversation";
}

}  // namespace
