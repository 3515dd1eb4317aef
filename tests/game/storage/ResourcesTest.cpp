/*
 * Exercises the player's resources, settings and game state as value objects filled from parsed
 * JSON and observed through their events. Each test parses a record or calls a setter, then checks
 * both the stored value and the exact events heard. An EventRecorder hears nothing from before its
 * construction, so where it stands between the parses and the calls decides what is counted.
 * Amulet expiry runs on a virtual clock, which moves when the test advances it.
 */
#include <gtest/gtest.h>

#include "platform/core/Runtime.h"
#include "storage/amulet/AmuletVO.h"
#include "storage/player/GameVO.h"
#include "storage/player/PlayerSettingsVO.h"
#include "storage/player/ResourcesVO.h"
#include "game/storage/EventRecorder.h"

namespace zelvo {
namespace {

using platform::core::ClockKind;
using platform::core::Runtime;
using testing::EventRecorder;
using AmuletPtr = std::shared_ptr<IAmulet>;

// Builds an amulet the way the server would deliver it. A record with timer_seconds yields one
// that runs out on the virtual clock; without that key, as in the first test, no clock is set up.
std::shared_ptr<AmuletVO> amulet(const char* record) {
    auto a = std::make_shared<AmuletVO>();
    a->parseServerResponse(Json::parse(record));
    return a;
}

TEST(ResourcesVO, ChangeAndClearAmulet) {
    auto r = std::make_shared<ResourcesVO>();
    EventRecorder events(*r, {ResourcesVO::RESOURCE_CHANGE_AMULET});
    auto tiger = amulet(R"({"id":12})");
    r->changeAmulet(tiger);
    // Wearing the same amulet again and passing null are both ignored, so three calls leave one
    // event and tiger stays worn.
    r->changeAmulet(tiger);
    r->changeAmulet(nullptr);
    ASSERT_EQ(events.heard.size(), 1u);
    EXPECT_EQ(events.dataAt<AmuletPtr>(0), tiger);
    EXPECT_EQ(r->amulet(), tiger);

    r->clearAmulet();
    // Unlike a repeated change, a repeated clear is announced again: one change plus two clears
    // make the three events expected below, and the last carries a null amulet.
    r->clearAmulet();
    ASSERT_EQ(events.heard.size(), 3u);
    EXPECT_EQ(events.dataAt<AmuletPtr>(2), nullptr);
    EXPECT_EQ(r->amulet(), nullptr);
}

TEST(ResourcesVO, WornAmuletExpiryClearsItWhileTheGoodPointsAmuletGoesSilently) {
    // Declared before the resources so that the clock outlives the objects whose timers run on it.
    Runtime rt{ClockKind::Virtual};
    auto r = std::make_shared<ResourcesVO>();
    r->parseServerResponse(Json::parse(R"({"amulet":{"id":12,"timer_seconds":60},
        "good_zelvo_amulet":{"id":33,"type_amulet":3,"timer_seconds":30}})"));
    ASSERT_EQ(r->amulet()->id(), 12);
    ASSERT_EQ(r->good_zelvo_amulet()->id(), 33);
    // Attached after the parse, so the count below covers expiry alone.
    EventRecorder events(*r, {ResourcesVO::RESOURCE_CHANGE_AMULET});

    // At 30 s the good-points amulet is dropped without an event, while the worn one still has 30
    // of its 60 s left.
    rt.advance(30'000);
    EXPECT_EQ(r->good_zelvo_amulet(), nullptr);
    EXPECT_TRUE(events.heard.empty());
    ASSERT_TRUE(r->amulet());

    rt.advance(30'000);
    EXPECT_EQ(r->amulet(), nullptr);
    ASSERT_EQ(events.heard.size(), 1u);
    EXPECT_EQ(events.dataAt<AmuletPtr>(0), nullptr);
}

TEST(ResourcesVO, ReplacedAmuletsAreNoLongerWatched) {
    Runtime rt{ClockKind::Virtual};
    auto r = std::make_shared<ResourcesVO>();
    auto first = amulet(R"({"id":1,"timer_seconds":10})");
    auto second = amulet(R"({"id":2,"timer_seconds":100})");
    r->changeAmulet(first);
    r->changeAmulet(second);
    r->good_zelvo_amulet(first);
    r->good_zelvo_amulet(second);
    EventRecorder events(*r, {ResourcesVO::RESOURCE_CHANGE_AMULET});
    // The first amulet's 10 s are over, but it was replaced in both fields. Its expiry must
    // neither empty a field that now holds the second amulet nor announce a change.
    rt.advance(10'000);
    EXPECT_EQ(r->amulet(), second);
    EXPECT_EQ(r->good_zelvo_amulet(), second);
    EXPECT_TRUE(events.heard.empty());

    // The same amulet worn and held as the good-points amulet: one clear, both fields emptied.
    rt.advance(90'000);
    EXPECT_EQ(r->amulet(), nullptr);
    EXPECT_EQ(r->good_zelvo_amulet(), nullptr);
    EXPECT_EQ(events.heard.size(), 1u);
}

TEST(ResourcesVO, AvailableTalismans) {
    auto r = std::make_shared<ResourcesVO>();
    r->parseServerResponse(Json::parse(R"({"available_talismans":[{"id":1,"small_image":"a.png"}]})"));
    // A new list replaces the old one, so id 1 is gone. Both entries with id 7 are kept, since
    // duplicates are not merged, and the entry that is no object is skipped.
    r->parseServerResponse(Json::parse(
        R"({"available_talismans":[{"id":7,"small_image":"b.png","big_image":"x"},{"id":7,"small_image":"c.png"}, "junk"]})"));
    using T = AvailableTalisman;
    EXPECT_EQ(r->available_talismans(), (IPlayerResources::Talismans{T{7, "b.png"}, T{7, "c.png"}}));

    EventRecorder events(*r, {ResourcesVO::AVAILABLE_TALISMAN_UPDATED});
    r->UpdateAvailableTalismans({T{8, "d.png"}, T{9, "e.png"}});
    // The second argument is the talisman to take away. It removes one entry of id 7, the first
    // (b.png), and leaves c.png ahead of the two just added.
    r->UpdateAvailableTalismans(IPlayerResources::Talismans{}, T{7, ""});
    EXPECT_EQ(r->available_talismans(), (IPlayerResources::Talismans{T{7, "c.png"}, T{8, "d.png"}, T{9, "e.png"}}));
    r->UpdateAvailableTalismans(T{10, "f.png"});
    // A call without arguments changes nothing in the list but is still announced, which makes
    // four events for four calls.
    r->UpdateAvailableTalismans();
    EXPECT_EQ(r->available_talismans().size(), 4u);
    EXPECT_EQ(events.heard.size(), 4u);

    // A value that is not a list leaves the four talismans in place instead of emptying them.
    r->parseServerResponse(Json::parse(R"({"available_talismans":"none"})"));
    EXPECT_EQ(r->available_talismans().size(), 4u);
}

TEST(PlayerSettingsVO, SettingObjectIsReadOnlyWhenSet) {
    auto s = std::make_shared<PlayerSettingsVO>();
    // Numbers and texts are converted to the field's own type: the text 100 becomes a number and
    // the number 77 becomes a text.
    s->parseServerResponse(Json::parse(R"({"setting":{"rate":25,"show_silver_popup":2,"free_silver_amount":"100",
        "facebook_silver_object_id":77,"facebook_free_silver_object_id":"f1"}})"));
    EXPECT_EQ(s->rate(), 25);
    EXPECT_EQ(s->show_silver_popup(), 2);
    EXPECT_EQ(s->free_silver_amount(), 100);
    EXPECT_EQ(s->facebook_silver_object_id(), "77");

    EventRecorder events(*s, {PlayerSettingsVO::SETTINGS_CHANGE_SOUND, PlayerSettingsVO::SETTINGS_CHANGE_MUSIC});
    // A null setting skips the nested values, so rate stays 25, yet the switches beside it are
    // still read, with 1 counting as true. Parsing them raises no change event, unlike their
    // setters.
    s->parseServerResponse(Json::parse(R"({"setting":null,"is_sound":true,"is_music":1})"));
    EXPECT_EQ(s->rate(), 25);
    EXPECT_TRUE(s->is_sound());
    EXPECT_TRUE(s->is_music());
    // Null inside the setting object is treated per field: show_silver_popup keeps its 2, while
    // rate is overwritten with 0.
    s->parseServerResponse(Json::parse(R"({"setting":{"show_silver_popup":null,"rate":null}})"));
    EXPECT_EQ(s->show_silver_popup(), 2);
    EXPECT_EQ(s->rate(), 0);
    EXPECT_TRUE(events.heard.empty());
}

TEST(GameVO, ParseAndAnnouncements) {
    auto g = std::make_shared<GameVO>();
    EventRecorder events(*g, {GameVO::BIG_WIN, GameVO::ZELVO_REEL, Vo::PARSE_COMPLETED,
                              GameVO::GAME_CHANGE_FREE_SPINS});
    g->parseServerResponse(Json::parse(R"({"free_spins":4,"last_vadar":[[1,2,3],[4,5,6]],"last_silver_win":30})"));
    EXPECT_EQ(g->free_spins(), 4);
    EXPECT_EQ(g->last_vadar(), (IGame::ReelWindow{{1, 2, 3}, {4, 5, 6}}));
    // The reels are expected as a list of rows. An object in that place is passed over and the two
    // rows from before remain.
    g->parseServerResponse(Json::parse(R"({"last_vadar":{"fistLine":[1,2,3,4,5]}})"));
    EXPECT_EQ(g->last_vadar().size(), 2u);
    // Even a null record announces completion, hence three parse_completed events. The free spins
    // set by the first parse announce no change of their own.
    g->parseServerResponse(nullptr);
    g->bigWin(5000);
    g->ZelvoReel(9);
    EXPECT_EQ(events.types(), (std::vector<std::string>{"parse_completed", "parse_completed", "parse_completed",
                                                        "big_win", "zelvo_reel"}));
    // Index 3 is the first event after the three parses. The amount travels in the event and
    // leaves last_silver_win at its 30.
    EXPECT_EQ(events.dataAt<std::int32_t>(3), 5000);
    EXPECT_EQ(g->last_silver_win(), 30);
}

}  // namespace
}  // namespace zelvo
