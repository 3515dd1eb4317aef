// Two built clients, headless, against the stand-in server, in a playing chain (ChainRun.h), and
// what goes between the two players:
//   1. A opens the chat from the chain row, types a line with spaces around it and markup in it,
//      and sends it with Enter. B's window is closed: his bubble shows the line's first 30
//      characters and "..."; touching it opens the window on A's name, a colon and the trimmed line
//      as typed. B unpins the window and sends "ok" with SEND: his window closes, A's shows the line.
//   2. B sends A 50 silver from the in-chain popup through its confirmation: B's silver shows 50
//      less at once, as the stand-in holds it; A's gift popup opens at B's row (in the friends list,
//      hidden under the chain layout) and OK counts his silver up by 50; the stand-in sends the same gift again, and OK on that popup adds
//      nothing.
//   3. A asks B for silver from his in-chain popup: B's request popup opens, and its button opens
//      the send confirmation in its place.
//   4. A closes the chain; on B's FRIENDS tab A's row shows the silver bubble of A's 150 silver win
//      and the wheel bubble of his bonus-wheel 3 and 5; the same spin again while B shows MORE
//      brings no bubble.
//
// Each client's script goes step by step (GatedRun.h). The pictures stay in the build folder
// (tests/e2e/between-a-*.png, between-b-*.png) for a person to look at.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "ChainRun.h"
#include "GatedRun.h"

namespace {

using namespace e2e;
using namespace e2e::chain;
using testsupport::DevServer;

// The line A types, and what the players see of it.
const std::string kTyped = "  hi <b>there</b> & you, shall we spin?  ";
const std::string kLine = "hi <b>there</b> & you, shall we spin?";
const std::string kBubble = "hi <b>there</b> & you, shall w...";

// The script's line that types `text` into the focused input.
std::string typed(const std::string& text) { return "text \"" + text + "\"\n"; }

// A spin that wins 150 silver and a bonus-wheel result of 3 and 5, outside a chain, leaving the
// player `silver`: the drums of the spin without a win (no bonus symbol stands, so no wheel is
// played on A's screen), whose announcements go to the live channel all the same.
Json winAndWheelSpin(int silver) {
    Json answer = noWinSpin(nullptr);
    answer["totalWinningSilver"] = 150;
    answer["totalSilver"] = silver;
    answer["zelvoReal"] = {{"firstReal", 3}, {"secondReal", 5}, {"author", "A."}, {"quote", "Spin."}};
    return answer;
}

TEST(BetweenPlayersE2e, ChatSilverGiftsAndRequestsInAChainThenRowNoticesOfTheFriendsSpins) {
    DevServer& server = DevServer::shared();
    server.reset();
    const fs::path dir = outputDir();
    const FriendGuests guests(server, dir, "between");
    const int a = guests.a.id, b = guests.b.id;
    const std::string aText = std::to_string(a), bText = std::to_string(b);
    const auto nameOf = [&server](int id) {
        return server.control("GET", "game/players?id=" + std::to_string(id))["players"][0]["username"].get<std::string>();
    };
    const std::string aName = nameOf(a), bName = nameOf(b);
    const int aSilver = silverOf(server, a), bSilver = silverOf(server, b);
    // A's two spins after the chain (and B's gift): each costs the bet of 10 and wins 150 silver
    // and the wheel's 3 and 5.
    for (const int after : {aSilver + 50 - 10 + 150, aSilver + 50 + 2 * (150 - 10)})
        server.control("POST", "game/vadar", Json{{"answer", winAndWheelSpin(after)}, {"user_id", a}, {"times", 1}});

    const fs::path traceA = dir / "between-a-trace.txt", traceB = dir / "between-b-trace.txt";
    RunPictures picture(dir, "between");
    const fs::path aPlaying = picture("a-playing"), aTyped = picture("a-chat-typed"), aSent = picture("a-chat-sent"),
                   aReply = picture("a-chat-reply"), aGift = picture("a-gift"), aCounted = picture("a-gift-counted"),
                   aGiftAgain = picture("a-gift-again"), aAfterAgain = picture("a-gift-again-closed"),
                   aSummary = picture("a-summary"), aSpin = picture("a-spin");
    const fs::path bPlaying = picture("b-playing"), bBubble = picture("b-chat-bubble"), bWindow = picture("b-chat-window"),
                   bTyped = picture("b-chat-typed"), bClosed = picture("b-chat-closed"), bConfirm = picture("b-confirm"),
                   bSent = picture("b-sent"), bRequest = picture("b-request"), bRequestConfirm = picture("b-request-confirm"),
                   bRequestClosed = picture("b-request-closed"), bFriends = picture("b-friends"),
                   bNotices = picture("b-notices"), bMore = picture("b-more"), bMoreLater = picture("b-more-later");
    std::set<std::string> bSessions;
    GatedClient* clientA = nullptr;
    GatedClient* clientB = nullptr;
    const auto aShows = [&clientA](const std::string& part, std::size_t count = 1) { return showsIn(clientA, part, count); };
    const auto bShows = [&clientB](const std::string& part, std::size_t count = 1) { return showsIn(clientB, part, count); };
    // A popup closed after the count of closes noted when it opened.
    std::size_t aClosedBefore = 0, bClosedBefore = 0;
    Json resent;

    const IntoChainSteps intoChain =
        intoPlayingChain(server, guests, clientA, clientB, {{}, {}, {}, {}, {}, {}, {}, aPlaying, bPlaying}, bSessions);
    const std::string aShowsTheReply = "chat: shows \"" + bName + ": ok\", label bold";
    std::vector<Step> stepsA = intoChain.a;
    const std::vector<Step> moreA = {
        // 1. The chat from the chain row, once B plays too; the line typed and sent with Enter.
        Step("chain row: playing " + bText, tap(kChatX, kChatY), {}, bPlaying),
        Step("chat: window open, pinned, lines 0",
             "frames 12\n" + typed(kTyped) + shot(aTyped) + "key 13\nframes 12\n" + shot(aSent)),
        // B's answer in A's open window; the window closed.
        Step(aShowsTheReply, shot(aReply) + tap(kChatCloseX, kChatCloseY)),
        // 2. B's gift: OK counts the silver up; then the same gift again.
        Step("friend popup opened: sSentSilverYou", "frames 24\n" + shot(aGift) + tap(kPartnerPopupButtonX, kPartnerPopupButtonY)),
        Step("silver shown: " + std::to_string(aSilver + 50) + ", counted", shot(aCounted),
             [&] { resent = server.control("POST", "game/silver-again", Json{{"user_id", a}}); })
            .onlyWhen([&] { return !answeredRequests(server, "/transactions/accept/").empty(); }),
        Step("friend popup opened: sSentSilverYou",
             "frames 24\n" + shot(aGiftAgain) + tap(kPartnerPopupButtonX, kPartnerPopupButtonY),
             [&] { aClosedBefore = clientA->seen("friend popup closed"); }, {}, 2),
        // A second of drawing after OK: a count would have run by then.
        Step("", "frames 60\n" + shot(aAfterAgain)).onlyWhen([&] {
            return clientA->seen("friend popup closed") > aClosedBefore;
        }),
        // 3. Once B's confirmation of the gift closed: A asks for silver.
        Step("", tap(kBlockX, kBlockY), {}, bSent),
        Step("in chain popup: ", "frames 12\n" + tap(kAskX, kAskY)),
        // 4. Once B closed the confirmation the request led to: CANCEL CHAIN, the summary's OK.
        Step("", tap(kBlockX, kBlockY), {}, bRequestClosed),
        Step("in chain popup: ", tap(kCancelX, kCancelY), {}, {}, 2),
        Step("friend popup opened: sChainEnded",
             "frames 24\n" + shot(aSummary) + tap(kSummaryOkX, kSummaryOkY) + "frames 24\n"),
        // Once B shows his FRIENDS tab: the spin; once B showed its bubbles and switched to MORE:
        // the same spin again.
        Step("friends panel: normal layout", "frames 24\n" + tap(kSpinX, kSpinY) + "frames 24\n" + shot(aSpin), {}, bFriends),
        // The first spin ends within five seconds.
        Step("", "frames 240\n" + tap(kSpinX, kSpinY) + "frames 240\n", {}, bMore),
    };
    stepsA.insert(stepsA.end(), moreA.begin(), moreA.end());

    std::vector<Step> stepsB = intoChain.b;
    const std::vector<Step> moreB = {
        // 1. A's line: the bubble, touched; the window on the line; unpinned; "ok" sent with SEND.
        Step("chat: bubble " + kBubble, "frames 12\n" + shot(bBubble) + tap(kChatBubbleX, kChatBubbleY)),
        Step("chat: window open, pinned, lines 1", "frames 12\n" + shot(bWindow) + tap(kChatPinX, kChatPinY)),
        Step("chat: unpinned", "frames 12\n" + tap(kChatInputX, kChatInputY) + typed("ok") + "frames 12\n" + shot(bTyped) +
                                   tap(kChatSendX, kChatSendY)),
        Step("chat: window closed", "frames 12\n" + shot(bClosed)),
        // 2. Once A's chat closed: SEND SILVER from the in-chain popup, and CONFIRM.
        Step("chat: window closed", tap(kBlockX, kBlockY)).onlyWhen(aShows("chat: window closed")),
        Step("in chain popup: ", "frames 12\n" + tap(kSendX, kSendY)),
        Step("friend popup opened: sSendSilverToController",
             "frames 24\n" + shot(bConfirm) + tap(kConfirmX, kConfirmY)),
        // The in-chain popup stayed open under the confirmation: closed once A's second gift popup
        // closed, so that the pictures come one after the other.
        Step("silver shown: " + std::to_string(bSilver - 50) + ", at once",
             "frames 12\n" + tap(kInChainCloseX, kInChainCloseY) + shot(bSent), {}, aAfterAgain),
        // 3. A's request: its button, the confirmation in its place, closed by its corner.
        Step("friend popup opened: sAskedYouForSilverController",
             "frames 24\n" + shot(bRequest) + tap(kPartnerPopupButtonX, kPartnerPopupButtonY)),
        Step("friend popup opened: sSendSilverToController",
             "frames 24\n" + shot(bRequestConfirm) + tap(kPartnerPopupCloseX, kPartnerPopupCloseY),
             [&] { bClosedBefore = clientB->seen("friend popup closed"); }, {}, 2),
        Step("", "frames 12\n" + shot(bRequestClosed)).onlyWhen([&] {
            return clientB->seen("friend popup closed") > bClosedBefore;
        }),
        // 4. The chain closed: the summary's OK and the FRIENDS tab.
        Step("friend popup opened: sChainEnded",
             "frames 24\n" + tap(kSummaryOkX, kSummaryOkY) + "frames 24\n" + tap(kFriendsTabX, kTabY) + "frames 24\n" +
                 shot(bFriends)),
        // A's spin: both bubbles on A's row; then MORE, and A's second spin.
        Step("player row: shows silver notice " + aText + " 150",
             "frames 12\n" + shot(bNotices) + tap(kMoreTabX, kTabY) + "frames 24\n" + shot(bMore))
            .onlyWhen(bShows("player row: shows reel notice " + aText + " 8")),
        Step("player row: skips silver notice " + aText + " 150", "frames 12\n" + shot(bMoreLater))
            .onlyWhen(bShows("player row: skips reel notice " + aText + " 8")),
    };
    stepsB.insert(stepsB.end(), moreB.begin(), moreB.end());

    GatedClient runA(dir, "between-a", guests.a.settings, traceA, stepsA);
    GatedClient runB(dir, "between-b", guests.b.settings, traceB, stepsB);
    clientA = &runA;
    clientB = &runB;
    runGated({&runB, &runA});

    const auto lines = [](const fs::path& trace, const std::string& part) { return linesWith(trace, part); };

    // 1. The chat. A sent the trimmed line once, and B's "ok"; the stand-in relayed each to the
    // other.
    EXPECT_EQ(relayed(server, "message", a, b), (std::vector<Json>{{{"message", kLine}}}));
    EXPECT_EQ(relayed(server, "message", b, a), (std::vector<Json>{{{"message", "ok"}}}));
    EXPECT_EQ(lines(traceA, "chat: shows \"Me: " + kLine + "\", label bold").size(), 1u) << "A's own line, as typed";
    EXPECT_EQ(lines(traceB, "chat: bubble ").size(), 1u);
    EXPECT_EQ(lines(traceB, "chat: shows \"" + aName + ": " + kLine + "\"").size(), 1u) << "B's window on A's line";
    EXPECT_EQ(lines(traceB, "chat: shows \"Me: ok\", label bold").size(), 1u);
    EXPECT_EQ(lines(traceA, aShowsTheReply).size(), 1u);
    EXPECT_EQ(lines(traceA, "chat: bubble ").size(), 0u) << "A's window was open: no bubble";
    EXPECT_GT(changedPixels(bPlaying, bWindow, kChatWindow), 10000) << "B's chat window";
    EXPECT_LT(changedPixels(bPlaying, bClosed, kChatWindow), changedPixels(bPlaying, bWindow, kChatWindow) / 4)
        << "B's window closed after his send";

    // 2. B paid 50 at once, as the stand-in took it; A's gift was accepted once and counted once.
    const auto sends = answeredRequests(server, "/silvers/send");
    ASSERT_EQ(sends.size(), 1u);
    EXPECT_EQ(param(sends[0], "to_user_id"), aText);
    EXPECT_EQ(silverOf(server, b), bSilver - 50) << "B's shown silver is the stand-in's";
    EXPECT_EQ(resent["clients"], 1);
    const auto accepts = answeredRequests(server, "/transactions/accept/");
    ASSERT_EQ(accepts.size(), 1u);
    EXPECT_EQ(accepts[0]["path"], "/transactions/accept/" + std::to_string(resent["payload"]["transaction_id"].get<int>()));
    EXPECT_EQ(lines(traceA, "silver shown: counting from " + std::to_string(aSilver) + " to " +
                                std::to_string(aSilver + 50)).size(),
              1u);
    {
        // Until the chain ended (A's spins count their wins afterwards), one count: the first gift's.
        const auto all = lines(traceA, "");
        const auto ended = std::find(all.begin(), all.end(), "friend popup opened: sChainEnded");
        EXPECT_NE(ended, all.end());
        EXPECT_EQ(std::count_if(all.begin(), ended, [](const std::string& l) { return l.rfind("silver shown: counting", 0) == 0; }),
                  1)
            << "the second OK counts nothing";
    }
    EXPECT_EQ(lines(traceA, "friend popup opened: sSentSilverYou").size(), 2u);

    // 3. A's request reached B once; B's confirmation opened in the request popup's place.
    const auto asks = answeredRequests(server, "/silvers/request");
    ASSERT_EQ(asks.size(), 1u);
    EXPECT_EQ(param(asks[0], "to_user_id"), bText);
    EXPECT_EQ(relayed(server, "close_chain", a, b), std::vector<Json>{Json::object()});

    // 4. The first spin's bubbles showed on B's row of A; the second's did not (MORE showed).
    for (const char* seen : {"shows", "skips"}) {
        EXPECT_EQ(lines(traceB, std::string("player row: ") + seen + " silver notice " + aText + " 150").size(), 1u) << seen;
        EXPECT_EQ(lines(traceB, std::string("player row: ") + seen + " reel notice " + aText + " 8").size(), 1u) << seen;
    }
    EXPECT_EQ(server.requests("/vadar").size(), 2u);
    EXPECT_GT(changedPixels(bFriends, bNotices, kPanel), 500) << "the bubbles over A's row";
    for (const auto& f : picture.all()) EXPECT_TRUE(readPng(f)) << f;
}

}  // namespace
