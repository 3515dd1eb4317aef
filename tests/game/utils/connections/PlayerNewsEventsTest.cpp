// Other players' news and the player's own from the live channel: presence (with the co-play
// chain's freeze and resume), tournament and score-board places, balances, wins, chakras,
// amulets, silver asked for and sent, and chat lines, as the registry hands the events over.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/utils/connections/LiveEventFixture.h"
#include "gameViews/PopupWindows/PopupWindowsController.h"
#include "gameViews/PopupWindows/congratulations/scores/amulet/CongratulationsWindowController.h"
#include "gameViews/PopupWindows/congratulations/scores/amulet/CongratulationsWindowModel.h"
#include "gameViews/PopupWindows/shops/AmuletStoreController.h"
#include "gameViews/StageFriendList/Chat/ChatsController.h"
#include "storage/amulet/AmuletVO.h"
#include "storage/chain/ChainVO.h"
#include "storage/chakra/ChakraListVO.h"
#include "storage/player/GameVO.h"
#include "storage/player/IGame.h"
#include "storage/player/IPlayerResources.h"
#include "utils/ExternalTrace.h"
#include "utils/globals/GlobalChackra.h"
#include "utils/queue/TaskEnums.h"
#include "utils/queue/TaskQueue.h"

namespace zelvo {
namespace {

using test::Json;
using test::userRecord;
using Ints = std::vector<std::int32_t>;

// The chat, writing down the lines it gets.
struct RecordingChat : ChatsController {
    std::vector<std::string> lines;
    // The base version is not called, so a chat line ends here in the list and the test can
    // compare the texts in their order of arrival.
    void cammingMassege(const std::string& text) override { lines.push_back(text); }
};
// An open amulet store, counting its refreshes of the worn marks.
struct RecordingStore : AmuletStoreController {
    int refreshed = 0;
    void updateActivation() override { ++refreshed; }
};

// A "seconds" of 0 leaves "timer_seconds" out of the record instead of writing 0, which is how the
// tests describe an amulet without time left. The picture is named after the id, "small-12.png"
// for 12, the same pattern the talisman test uses for its list.
Json amuletRecord(int id, int type, int seconds = 0) {
    Json record{{"id", id}, {"type_amulet", type}, {"name", "Amulet " + std::to_string(id)},
                {"small_image", "small-" + std::to_string(id) + ".png"}};
    if (seconds > 0) record["timer_seconds"] = seconds;
    return record;
}

// The tests push events through the fixture's event() and then read what changed: the stored
// players, the chain, the recorded popups and the messages in live->sent. A player the client does
// not hold leads at most to a "users/<id>" request, which stays open until the test settles it
// with answer() or fail(), so the state before and after the answer can be checked separately.
class PlayerNewsEventsTest : public test::LiveEventFixture {
protected:
    void SetUp() override {
        LiveEventFixture::SetUp();
        myId = current()->id();
    }
    // The task queue and the chakra catalogue are reached through global accessors, not through
    // members of the fixture, so a queued award or a test's catalogue would otherwise still be
    // there for the next test. Both are emptied before the base fixture is taken down.
    void TearDown() override {
        GameStorage::getInstance().taskQueue()->clear();
        MainServerVars::user().allChackras(std::nullopt);
        LiveEventFixture::TearDown();
    }
    // What the player's game counters and chakras announce from now on, as "type amount" lines.
    static std::shared_ptr<std::vector<std::string>> heardFrom(const std::shared_ptr<IPlayer>& player) {
        // The list is shared because the listeners outlive this call: they hold a copy of the
        // pointer and keep appending while the caller reads. They are not removed here, so calling
        // this twice for one player gives two independent lists that both grow.
        auto out = std::make_shared<std::vector<std::string>>();
        for (const char* type : {GameVO::BIG_WIN, GameVO::ZELVO_REEL})
            player->game()->addEventListener(type, [out](platform::core::Event& e) {
                // The cast needs the exact type the event carries; anything but a std::int32_t
                // throws std::bad_any_cast. A big win of 1200 becomes "big_win 1200".
                out->push_back(e.type() + " " + std::to_string(std::any_cast<std::int32_t>(e.data())));
            });
        // A chakra line is the bare event type, without an amount, so it reads "chakra_opened".
        player->resources()->chakras()->addEventListener(ChakraListVO::CHAKRA_OPENED,
                                                         [out](platform::core::Event& e) { out->push_back(e.type()); });
        return out;
    }
    // A running total, so the tests take a reading before an event and compare against it instead
    // of expecting a fixed number.
    int placesRedrawn() const { return peopleScreen->topPanel->placesRedrawn; }
    std::vector<std::string> lookups() const {
        std::vector<std::string> out;
        // Searching backwards from position 0 can match only at the very start, which makes this a
        // prefix test. Requests to other routes are dropped, and the order in which the lookups
        // were made is kept.
        for (const auto& path : requestedPaths())
            if (path.rfind("users/", 0) == 0) out.push_back(path);
        return out;
    }
    // This is the live list and not a copy, so a later call sees popups opened since. Adding a
    // popup may move the entries, so a test that wants to keep a popup should copy its shared
    // pointer.
    const std::vector<test::PeoplePopups::Opened>& opened() const { return peopleScreen->popups->opened; }

    // The current player's id.
    std::int32_t myId = 0;
};

// ---------------------------------------------------------------- presence

TEST_F(PlayerNewsEventsTest, ThePartnerComingBackResumesAFrozenChainOnly) {
    const auto partner = stored(801);
    for (bool frozen : {true, false}) {
        SCOPED_TRACE(frozen ? "frozen" : "playing");
        // Without this, the "resume_chain" of the frozen round would still be listed in the second
        // round, which expects nothing to be sent.
        live->sent.clear();
        chains().startChain(partner);
        chains().resumeChain();
        chain()->spinZelvo(12);
        chain()->giftZelvo(30);
        if (frozen) chains().freezeChain();
        // He is set offline by hand so that the online check at the end proves the event's effect.
        // This does not go through "user_offline", so the chain keeps the status the round gave
        // it.
        partner->isOnline(false);
        event("user_online", {{"user_id", 801}});
        if (frozen) {
            ASSERT_EQ(live->sent.size(), 1u);
            EXPECT_EQ(live->sent[0].first, "resume_chain");
            // The totals change places because the message is written from the partner's side: the
            // 12 the player spun are the partner's gift, and the 30 received as a gift are what
            // the partner spun himself.
            EXPECT_EQ(live->sent[0].second, (Json{{"user_id", 801}, {"zelvo", 30}, {"zelvo_gift", 12}}));
            EXPECT_EQ(chains().freezeTime(), 0) << "the freeze timer stopped";
        } else {
            EXPECT_TRUE(live->sent.empty());
        }
        EXPECT_EQ(chain()->status(), ChainVO::STATUS_PLAYING);
        EXPECT_TRUE(partner->isOnline());
        // The two rounds share one partner, so the chain is closed here and the next round starts
        // from a new one.
        chains().closeChain(nullptr, true);
    }
}

TEST_F(PlayerNewsEventsTest, GoingOfflineFreezesAPlayingChainAndDropsStrangersWhoAreNoPartner) {
    struct Case {
        const char* what;
        bool isFriend;
        int chainStatus;  // -1: no chain with him
        bool stays;
        int statusAfter;
    } cases[] = {
        {"the stranger partner of a playing chain", false, ChainVO::STATUS_PLAYING, true, ChainVO::STATUS_FREEZE},
        {"the stranger partner of a waiting chain", false, ChainVO::STATUS_WAITING, true, ChainVO::STATUS_WAITING},
        {"the friend partner of a frozen chain", true, ChainVO::STATUS_FREEZE, true, ChainVO::STATUS_FREEZE},
        {"a stranger who is no partner", false, -1, false, -1},
        {"a friend who is no partner", true, -1, true, -1},
    };
    // Each row stores player 802 afresh and brings the chain to its status by the normal steps:
    // startChain() alone leaves it waiting, resumeChain() makes it play, and freezeChain() is
    // added for the frozen row. A status of -1 skips all of these. A stranger is expected to stay
    // stored while he is the partner, even when the chain is still waiting.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        clearOthers();
        const auto player = stored(802, {{"is_friend", c.isFriend}});
        if (c.chainStatus >= 0) {
            chains().startChain(player);
            if (c.chainStatus != ChainVO::STATUS_WAITING) chains().resumeChain();
            if (c.chainStatus == ChainVO::STATUS_FREEZE) chains().freezeChain();
        }
        event("user_offline", {{"user_id", 802}});
        EXPECT_FALSE(player->isOnline());
        EXPECT_EQ(GameStorage::getInstance().playerStorage()->getPlayerById(802) != nullptr, c.stays);
        if (c.chainStatus >= 0) {
            EXPECT_EQ(chain()->status(), c.statusAfter);
        }
        // This covers two rows: the playing chain that the event has just frozen, and the one that
        // was already frozen, whose timer must still be running afterwards.
        if (c.statusAfter == ChainVO::STATUS_FREEZE) {
            EXPECT_GT(chains().freezeTime(), 0);
        }
        chains().closeChain(nullptr, true);
    }
    // Player 803 was not stored, so this is the case where a lookup could have been started.
    event("user_offline", {{"user_id", 803}});
    EXPECT_TRUE(lookups().empty()) << "a player going offline is not looked up";
}

TEST_F(PlayerNewsEventsTest, UnknownPlayersComingOnlineAreLookedUpEachForHisOwn) {
    for (bool reversed : {false, true}) {
        SCOPED_TRACE(reversed ? "answered in reverse" : "answered in order");
        clearOthers();
        // The second round asks for the same two ids. Without moving the clock on, their earlier
        // answers would still count and no new requests would be open to answer.
        rt.advance(PlayerLookup::ANSWER_KEPT_MS);  // past the while an answered id is not asked again
        event("user_online", {{"user_id", 811}});
        event("user_online", {{"user_id", 812}});
        EXPECT_EQ(PlayerLookup::waiting(), 2);
        // In the reversed round the request for 811 receives the record of 812 and the other way
        // round. Both players must still end up stored and online.
        Json first = userRecord(reversed ? 812 : 811);
        Json second = userRecord(reversed ? 811 : 812);
        // The records say offline, so a player found online afterwards can owe it only to the
        // "user_online" event that was waiting for his lookup.
        first["is_online"] = second["is_online"] = false;
        answer(open("users/811").at(0), first);
        answer(open("users/812").at(0), second);
        const auto& storage = *GameStorage::getInstance().playerStorage();
        for (int id : {811, 812}) {
            ASSERT_TRUE(storage.getPlayerById(id)) << id;
            EXPECT_TRUE(storage.getPlayerById(id)->isOnline()) << id;
        }
    }
}

TEST_F(PlayerNewsEventsTest, PresenceWithoutAnIdOrAboutThePlayerHimselfChangesNothing) {
    event("user_online", Json::object());
    event("user_offline", Json::object());
    // The logs are read before the later events of this test, so the count of one covers just the
    // two events without an id.
    const auto sentLogs = logs();
    ASSERT_EQ(sentLogs.size(), 1u) << "only the online event is logged";
    EXPECT_EQ(sentLogs[0]["category"], "SOCKET");
    EXPECT_EQ(sentLogs[0]["type"], "RESPONSE");
    EXPECT_EQ(sentLogs[0]["message"], "UserOnline {}");

    // Adding 1 gives an id that differs from the player's own, whatever that is. The chain is set
    // playing because that is the status in which an offline event for its partner would freeze
    // it, so a mix-up of the two players would show.
    const auto partner = stored(myId + 1);
    chains().startChain(partner);
    chains().resumeChain();
    // Four events in all: online and offline, for the player's own id and for 0, which stands for
    // no player.
    for (const char* name : {"user_online", "user_offline"})
        for (int id : {myId, 0}) event(name, {{"user_id", id}});
    EXPECT_EQ(chain()->status(), ChainVO::STATUS_PLAYING);
    EXPECT_TRUE(live->sent.empty());
    EXPECT_TRUE(lookups().empty());
}

// ---------------------------------------------------------------- places

TEST_F(PlayerNewsEventsTest, TheTopThreeWriteOnlyTheBoardsThatListThePlayer) {
    auto& places = *MainServerVars::scores().places();
    // Three different starting places make it visible which board was written and which was left
    // alone.
    places.byAllTime(50);
    places.byDay(9);
    places.byWeekLy(20);
    const int redrawn = placesRedrawn();
    // A board maps player ids, as text, to places. The all-time board lists somebody else, so 50
    // stays; the day board gives the player 2; the week board is missing, so 20 stays.
    event("new_top_three", {{"byAllTime", {{"12", 1}}}, {"byDay", {{"12", 1}, {std::to_string(myId), 2}}}});
    EXPECT_EQ(places.byAllTime(), 50);
    EXPECT_EQ(places.byDay(), 2);
    EXPECT_EQ(places.byWeekLy(), 20);
    EXPECT_EQ(placesRedrawn(), redrawn + 1) << "the friends place is recomputed anyway";
    // The payload's "byWeek" ends up in byWeekLy, and a place sent as the text "3" is read as 3. A
    // board that is not a map is passed over, which leaves the day's place at 2.
    event("new_top_three", {{"byWeek", {{std::to_string(myId), "3"}}}, {"byDay", "not a map"}});
    EXPECT_EQ(places.byWeekLy(), 3);
    EXPECT_EQ(places.byDay(), 2);

    // Without a current player nothing is read.
    auto& storage = *GameStorage::getInstance().playerStorage();
    // This pointer keeps the player alive after storage forgets him, so that his name can be used
    // to create him again below.
    const auto me = storage.current();
    storage.forgetCurrent();
    event("new_top_three", {{"byDay", {{std::to_string(myId), 1}}}});
    storage.createCurrentPlayer(Json{{"user_id", myId}, {"username", me->name()}});
    EXPECT_EQ(places.byDay(), 2);
    // Two redraws in total, one for each of the first two events; the one without a current player
    // adds none.
    EXPECT_EQ(placesRedrawn(), redrawn + 2);
}

TEST_F(PlayerNewsEventsTest, TournamentPlacesOfOtherPlayers) {
    const auto known = stored(821);
    event("user_joined_tournament", {{"user_id", 821}, {"best_position", 4}, {"tournament_id", 3}});
    EXPECT_EQ(known->tournamentPlace(), 4);
    event("user_joined_tournament", {{"user_id", 821}});
    EXPECT_EQ(known->tournamentPlace(), 0) << "a missing place writes 0";
    // For an unknown player the place has to wait for the lookup: the 7 is written once the answer
    // has put him in storage.
    event("user_joined_tournament", {{"user_id", 822}, {"best_position", 7}});
    answer(open("users/822").at(0), userRecord(822));
    EXPECT_EQ(GameStorage::getInstance().playerStorage()->getPlayerById(822)->tournamentPlace(), 7);

    // The best position, 2, is taken and not the current one, 5.
    event("change_ranking", {{"user_id", 821}, {"rank", {{"best_position", 2}, {"current_position", 5}}}});
    EXPECT_EQ(known->tournamentPlace(), 2);
    event("change_ranking", {{"user_id", 821}});
    event("change_ranking", {{"user_id", 821}, {"rank", Json::object()}});
    EXPECT_EQ(known->tournamentPlace(), 0) << "a rank without its place writes 0; none changes nothing";
    known->tournamentPlace(6);
    event("change_ranking", {{"user_id", 821}});
    EXPECT_EQ(known->tournamentPlace(), 6);
    // His own place is set to 9 first, so that a change_ranking about himself, offering 1, would
    // be noticed if it were applied.
    current()->tournamentPlace(9);
    event("change_ranking", {{"user_id", myId}, {"rank", {{"best_position", 1}}}});
    EXPECT_EQ(current()->tournamentPlace(), 9);
    event("change_ranking", {{"user_id", 823}, {"rank", {{"best_position", 1}}}});
    EXPECT_EQ(lookups(), (std::vector<std::string>{"users/822"})) << "change_ranking looks nobody up";
}

// ---------------------------------------------------------------- news of other players

TEST_F(PlayerNewsEventsTest, NewsOfOtherPlayers) {
    // The catalogue defines chakra 5 alone. The row with chakra 6 therefore shows an opening that
    // is ignored for want of a definition.
    Player::ChakraList catalogue{std::make_shared<GlobalChackra>(Json{{"id", 5}, {"name", "Fifth"}})};
    MainServerVars::user().allChackras(catalogue);
    struct Case {
        const char* what;
        const char* name;
        Json payload;  // "user_id" added: the friend 831, the stranger 832 or the player
        int who;
        std::vector<std::string> heard;  // what the friend announces
        int zelvo;                        // his balance after (-1: untouched)
        bool friendsPlace;
    } cases[] = {
        {"a stranger's balance", "zelvo_balance_change", {{"zelvo", 300}, {"add_zelvo", 5}}, 832, {}, 300, false},
        {"a friend's balance", "zelvo_balance_change", {{"zelvo", 400}}, 831, {}, 400, true},
        {"the player's own balance", "zelvo_balance_change", {{"zelvo", 500}}, myId, {}, 500, true},
        {"a wheel win of 3 and 5", "zelvo_reel_win", {{"zelvo", {{"firstReal", 3}, {"secondReal", 5}}}}, 831,
         {"zelvo_reel 8"}, -1, false},
        {"a wheel win with a text", "zelvo_reel_win", {{"zelvo", {{"firstReal", "3"}, {"secondReal", 5}}}}, 831,
         {"zelvo_reel 8"}, -1, false},
        {"a wheel win without its result", "zelvo_reel_win", Json::object(), 831, {}, -1, false},
        {"a big win", "big_win", {{"silver", 1200}}, 831, {"big_win 1200"}, -1, false},
        {"a chakra", "chakra_open", {{"chakra_id", 5}}, 831, {"chakra_opened"}, -1, false},
        {"a chakra without a definition", "chakra_open", {{"chakra_id", 6}}, 831, {}, -1, false},
        {"the player's own wheel win", "zelvo_reel_win", {{"zelvo", {{"firstReal", 1}}}}, myId, {}, -1, false},
        {"the player's own big win", "big_win", {{"silver", 1}}, myId, {}, -1, false},
        {"the player's own chakra", "chakra_open", {{"chakra_id", 5}}, myId, {}, -1, false},
    };
    // The friend and the stranger are stored anew with a balance of 10 for each row, while the
    // current player carries over. That is why his chakras are compared with a count taken just
    // before the event and a new listening list is made for him. The friend is listened to in
    // every row, so rows about someone else also prove that he stays silent.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        clearOthers();
        const auto friend_ = stored(831, {{"zelvo", 10}});
        const auto stranger = stored(832, {{"is_friend", false}, {"zelvo", 10}});
        const auto friendHeard = heardFrom(friend_);
        const auto ownHeard = heardFrom(current());
        const auto ownChakras = current()->resources()->chakras()->list().size();
        const int redrawn = placesRedrawn();
        Json payload = c.payload;
        payload["user_id"] = c.who;
        event(c.name, payload);
        const auto& who = c.who == myId ? current() : c.who == 831 ? friend_ : stranger;
        if (c.zelvo >= 0) {
            EXPECT_EQ(who->resources()->zelvo(), c.zelvo);
        }
        EXPECT_EQ(*friendHeard, c.heard);
        EXPECT_TRUE(ownHeard->empty()) << "the player announces nothing of his own news";
        EXPECT_EQ(current()->resources()->chakras()->list().size(), ownChakras);
        // This asks whether the friends place was redrawn, not how often. A friend's or the
        // player's own balance moves it; a stranger's balance is stored without touching it.
        EXPECT_EQ(placesRedrawn() > redrawn, c.friendsPlace);
    }
    EXPECT_TRUE(lookups().empty());
}

TEST_F(PlayerNewsEventsTest, UnknownPlayersAreLookedUpForTheirWinsOnly) {
    // Chakra 5 is defined here so that the event for 841 cannot be dropped merely for lack of a
    // definition; what remains is that he is unknown.
    Player::ChakraList catalogue{std::make_shared<GlobalChackra>(Json{{"id", 5}})};
    MainServerVars::user().allChackras(catalogue);
    event("chakra_open", {{"user_id", 841}, {"chakra_id", 5}});
    event("zelvo_balance_change", {{"user_id", 841}, {"zelvo", 5}});
    event("change_amulet", {{"user_id", 841}, {"amulet", amuletRecord(12, 1)}});
    EXPECT_TRUE(lookups().empty());
    EXPECT_FALSE(GameStorage::getInstance().playerStorage()->getPlayerById(841));

    event("big_win", {{"user_id", 842}, {"silver", 700}});
    event("zelvo_reel_win", {{"user_id", 843}, {"zelvo", {{"firstReal", 2}}}});
    // The answer adds him as a stranger; then he announces the win.
    std::vector<std::shared_ptr<std::vector<std::string>>> heard;
    auto& storage = *GameStorage::getInstance().playerStorage();
    // The listeners have to be attached while he is being added, because the win is announced
    // before answer() returns. Attaching them after the answer would miss it.
    const auto id = storage.addEventListener(PlayerStorage::STRANGER_ADDED, [&](platform::core::Event& e) {
        for (const auto& p : std::any_cast<PlayerStorage::PlayerList>(e.data())) heard.push_back(heardFrom(p));
    });
    answer(open("users/842").at(0), userRecord(842));
    answer(open("users/843").at(0), userRecord(843));
    // The callback refers to the local list by reference, so it is removed before that list goes
    // out of scope.
    storage.removeEventListener(id);
    EXPECT_EQ(lookups(), (std::vector<std::string>{"users/842", "users/843"}));
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(*heard[0], (std::vector<std::string>{"big_win 700"}));
    // The payload has no "secondReal"; the missing half counts as 0, giving 2.
    EXPECT_EQ(*heard[1], (std::vector<std::string>{"zelvo_reel 2"}));
}

TEST_F(PlayerNewsEventsTest, OtherPlayersWearWhatTheyPutOnUnlessItIsSpecial) {
    const auto other = stored(851);
    event("change_amulet", {{"user_id", 851}, {"amulet", amuletRecord(12, AmuletVO::TYPE_REGULAR)}});
    ASSERT_TRUE(other->resources()->amulet());
    EXPECT_EQ(other->resources()->amulet()->id(), 12);
    event("change_amulet", {{"user_id", 851}, {"amulet", amuletRecord(40, AmuletVO::TYPE_SPECIAL, 600)}});
    EXPECT_EQ(other->resources()->amulet()->id(), 12);
    // Neither a missing amulet nor one that is plain text takes off what he wears: amulet 12
    // stays.
    event("change_amulet", {{"user_id", 851}});
    event("change_amulet", {{"user_id", 851}, {"amulet", "text"}});
    EXPECT_EQ(other->resources()->amulet()->id(), 12);
}

// ---------------------------------------------------------------- the player's own amulets

TEST_F(PlayerNewsEventsTest, ThePlayersOwnAmuletLeavesHisTalismansAndIsWornByItsType) {
    struct Case {
        const char* what;
        Json amulet;
        bool ownGoodRuns;  // his own good-points amulet has time left
        Ints talismansAfter;
        int worn;  // the worn amulet's id after (0: none)
    } cases[] = {
        {"a special amulet", amuletRecord(40, AmuletVO::TYPE_SPECIAL, 600), false, {12, 12}, 0},
        {"a regular amulet", amuletRecord(12, AmuletVO::TYPE_REGULAR), false, {40, 12}, 12},
        {"a good-points amulet while his own has expired", amuletRecord(33, AmuletVO::TYPE_GOOD_ZELVO, 600), false,
         {12, 40, 12}, 0},
        {"a good-points amulet while his own runs", amuletRecord(33, AmuletVO::TYPE_GOOD_ZELVO, 600), true,
         {12, 40, 12}, 33},
    };
    // Each row starts from the talismans 12, 40, 12. Putting on 40 leaves 12, 12. Putting on 12
    // removes just the first of the two and leaves 40, 12. Amulet 33 is not among them, so the
    // list stays as it was, and whether 33 is worn depends on the time left on the player's own
    // good-points amulet.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto resources = current()->resources();
        resources->clearAmulet();
        // The rows share the current player, so what the last one left is taken out first. Each
        // call adds nothing and removes the front entry, which brings the loop to its end.
        while (!resources->available_talismans().empty())
            resources->UpdateAvailableTalismans(IPlayerResources::Talismans{}, resources->available_talismans().front());
        IPlayerResources::Talismans talismans;
        for (int id : {12, 40, 12}) talismans.push_back({id, "small-" + std::to_string(id) + ".png"});
        resources->UpdateAvailableTalismans(talismans);
        resources->good_zelvo_amulet(makeParsed<AmuletVO>(amuletRecord(33, AmuletVO::TYPE_GOOD_ZELVO, c.ownGoodRuns ? 600 : 0)));
        // Built after the preparation above, so its count starts at 0 and covers the event alone.
        RecordingStore store;
        event("change_amulet", {{"user_id", myId}, {"amulet", c.amulet}});
        Ints ids;
        for (const auto& t : resources->available_talismans()) ids.push_back(t.id);
        EXPECT_EQ(ids, c.talismansAfter);
        EXPECT_EQ(resources->amulet() ? resources->amulet()->id() : 0, c.worn);
        EXPECT_EQ(store.refreshed, 1) << "the open store refreshes its marks";
    }
}

TEST_F(PlayerNewsEventsTest, TwoAwardsBeforeTheSpinsEndOpenOneWindowForTheFirst) {
    event("good_zelvo_amulet", {{"amulet", amuletRecord(33, AmuletVO::TYPE_GOOD_ZELVO, 600)}});
    // The second award has another id and a longer time, so the window's amulet tells which of the
    // two was kept: 33, the first.
    event("good_zelvo_amulet", {{"amulet", amuletRecord(34, AmuletVO::TYPE_GOOD_ZELVO, 900)}});
    auto& queue = *GameStorage::getInstance().taskQueue();
    EXPECT_EQ(queue.length(), 1u);
    // What the game model does at a spin's end.
    queue.execute(TaskEnums::GOOD_ZELVO_AMULET_NOTIFICATION);
    const auto popups = screen->popupWindows();
    const auto window = std::dynamic_pointer_cast<CongratulationsWindowController>(
        popups->checkExist(PopupWindowsController::CONGRATULATIONS_AMULET));
    ASSERT_TRUE(window);
    const auto model = std::dynamic_pointer_cast<CongratulationsWindowModel>(window->model());
    ASSERT_TRUE(model && model->amulet());
    EXPECT_EQ(model->amulet()->id(), 33);
    EXPECT_EQ(queue.length(), 0u);
    window->close();
}

TEST_F(PlayerNewsEventsTest, ThePlaceAndAwardHandlersTraceTheirNameAndPayloadToTheHostingPage) {
    std::vector<std::string> traced;
    ExternalTrace::page([&](const std::string&, const std::string& text) { traced.push_back(text); });
    event("position", {{"positionByDay", 4}});
    event("good_zelvo_amulet", {{"amulet", {{"id", 33}}}});
    // The hook writes to a local list by reference, so it is taken off before the test ends. Each
    // traced text is a name, a space and the payload as compact JSON.
    ExternalTrace::page({});
    GameStorage::getInstance().taskQueue()->clear();
    EXPECT_EQ(traced, (std::vector<std::string>{R"(ScoreBoardPosition {"positionByDay":4})",
                                                R"(ChangeGoodZelvoAmulet {"amulet":{"id":33}})"}));
}

// ---------------------------------------------------------------- silver and chat

TEST_F(PlayerNewsEventsTest, SilverAskedForOpensItsPopupAtTheAskersRowOrTheFallback) {
    const auto asker = stored(861);
    // Only 861 has a row. For other ids the panel returns no point, which leads to the fallback
    // point checked further down.
    peopleScreen->panel->rows = {{861, {120, 340}}};
    event("request_silver", {{"user_id", 861}, {"silver", 50}});
    ASSERT_EQ(opened().size(), 1u);
    EXPECT_EQ(opened()[0].id, "sAskedYouForSilverController");
    EXPECT_EQ(opened()[0].x, 120);
    EXPECT_EQ(opened()[0].y, 340);
    EXPECT_EQ(opened()[0].popup->userInfo(), asker);
    EXPECT_EQ(opened()[0].values, asker) << "the stored asker is handed over as the popup's values";

    // An unknown asker, who has no row: after the lookup, at the panel's fallback point.
    event("request_silver", {{"user_id", 862}});
    // Still one popup: the request for the unknown asker opens nothing until his lookup is
    // answered.
    EXPECT_EQ(opened().size(), 1u);
    answer(open("users/862").at(0), userRecord(862));
    ASSERT_EQ(opened().size(), 2u);
    const auto fallback = peopleScreen->panel->popupFallbackPoint();
    EXPECT_EQ(opened()[1].x, fallback.x);
    EXPECT_EQ(opened()[1].y, fallback.y);
    EXPECT_EQ(opened()[1].popup->userInfo(), GameStorage::getInstance().playerStorage()->getPlayerById(862));
    EXPECT_FALSE(opened()[1].values) << "a looked-up asker's popup is opened without values";

    // A failed lookup opens nothing; the player himself and 0 ask nothing.
    event("request_silver", {{"user_id", 863}});
    fail(open("users/863").at(0));
    event("request_silver", {{"user_id", myId}});
    event("request_silver", Json::object());
    EXPECT_EQ(opened().size(), 2u);
}

TEST_F(PlayerNewsEventsTest, SilverSentOpensItsPopupWithTheTransactionForAStoredGiverOnly) {
    const auto giver = stored(871);
    event("take_silver", {{"user_id", 871}, {"transaction_id", 9005}, {"silver", 50}});
    ASSERT_EQ(opened().size(), 1u);
    EXPECT_EQ(opened()[0].id, "sSentSilverYou");
    EXPECT_EQ(opened()[0].popup->userInfo(), giver);
    EXPECT_EQ(opened()[0].values, giver);
    const auto gift = std::dynamic_pointer_cast<SentSilverYouController>(opened()[0].popup);
    ASSERT_TRUE(gift);
    EXPECT_EQ(gift->transaction_id(), 9005);
    const auto fallback = peopleScreen->panel->popupFallbackPoint();
    // The giver was given no row in the panel, so his popup opens at the fallback point.
    EXPECT_EQ(opened()[0].x, fallback.x);

    // Unlike a request for silver, a gift from an unknown player is dropped: no popup and no
    // lookup.
    event("take_silver", {{"user_id", 872}, {"transaction_id", 9006}});
    EXPECT_EQ(opened().size(), 1u);
    EXPECT_TRUE(lookups().empty());
}

TEST_F(PlayerNewsEventsTest, AChatLineGoesToTheChat) {
    const auto chat = std::make_shared<RecordingChat>();
    chat->initClass();
    event("message", {{"message", "hello there"}});
    // A message without text adds no line, while the number 42 in the next event arrives as the
    // text "42", so three events give two lines.
    event("message", Json::object());
    event("message", {{"message", 42}});
    EXPECT_EQ(chat->lines, (std::vector<std::string>{"hello there", "42"}));
}

}  // namespace
}  // namespace zelvo
