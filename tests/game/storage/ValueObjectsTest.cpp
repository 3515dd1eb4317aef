/*
 * Checks how the value objects convert what the server sends and when their setters announce a
 * change. Most tests run a table of cases, each on an object of its own, so no value carries over
 * between cases. Records enter through parseServerResponse or a constructor and are read back
 * through getters, while events are collected by a recorder attached to the object. Conversion
 * clamps to the field's range, and setters stay silent when the value is the same.
 */
#include <gtest/gtest.h>

#include <functional>

#include "gameViews/sales/vo/BaseSale.h"
#include "storage/player/GameVO.h"
#include "storage/player/PlayerSettingsVO.h"
#include "storage/player/ResourcesVO.h"
#include "storage/tournament/TournamentVO.h"
#include "storage/vo/BaseVO.h"
#include "storage/vo/ValueChange.h"
#include "utils/globals/UserScoreInfo.h"
#include "game/storage/EventRecorder.h"

namespace zelvo {
namespace {

using testing::EventRecorder;

// Numbers the server sends beyond what a field holds: a 32-bit field takes the nearest end of
// its range, never a wrapped value; a real field keeps the number.
TEST(ServerNumbers, EveryReaderClampsToItsFieldAndNeverWraps) {
    struct Case {
        const char* what;
        const char* record;
        // Reads one field as a double, so integer and real fields share a table. A double holds
        // every 32-bit integer exactly, and 2^53 as well, which makes the plain equality check
        // below sound.
        std::function<double(const Json&)> read;
        double expected;
    };
    auto id = [](const Json& r) {
        auto vo = std::make_shared<BaseVO>();
        vo->parseServerResponse(r);
        return double(vo->id());
    };
    auto zelvo = [](const Json& r) {
        auto vo = std::make_shared<ResourcesVO>();
        vo->parseServerResponse(r);
        return double(vo->zelvo());
    };
    auto silver = [](const Json& r) {
        auto vo = std::make_shared<ResourcesVO>();
        vo->parseServerResponse(r);
        return double(vo->silver());
    };
    // The limit arrives under the key limited and is read back as the time left, so this case
    // covers the sale's own conversion.
    auto limit = [](const Json& r) {
        auto sale = std::make_shared<BaseSale>();
        sale->parseServerResponse(r);
        return double(sale->time_left());
    };
    // No parse call here: the score info takes the record in its constructor.
    auto boardPoints = [](const Json& r) { return UserScoreInfo(r).zelvo(); };
    // The inputs are chosen so that a wrapped value would be plain to see: 2^32 + 1 cut to 32 bits
    // would give 1 and 2^40 would give 0, where 2147483647 is expected. 2^64 doesn't even fit a
    // 64-bit integer, and numbers sent as text or with a fraction must clamp the same way.
    const Case cases[] = {
        {"id 2^32 + 1", R"({"id":4294967297})", id, 2147483647},
        {"id -2^40", R"({"id":-1099511627776})", id, -2147483648.0},
        {"points 2^40", R"({"zelvo":1099511627776})", zelvo, 2147483647},
        {"points 2^53", R"({"zelvo":9007199254740992})", zelvo, 2147483647},
        {"points 2^40 as text", R"({"zelvo":"1099511627776"})", zelvo, 2147483647},
        {"points 2^40 with a fraction", R"({"zelvo":1099511627776.5})", zelvo, 2147483647},
        {"silver -2^40", R"({"silver":-1099511627776})", silver, -2147483648.0},
        {"silver 2^31 - 1", R"({"silver":2147483647})", silver, 2147483647},
        {"sale limit 9,007,199,254,740 s", R"({"limited":9007199254740})", limit, 2147483647},
        {"sale limit 2^64", R"({"limited":18446744073709551616})", limit, 2147483647},
        // The board's points are a real: the number stays as it is.
        {"board points 2^53", R"({"zelvo":9007199254740992})", boardPoints, 9007199254740992.0},
    };
    for (const auto& c : cases) EXPECT_EQ(c.read(Json::parse(c.record)), c.expected) << c.what;
}

TEST(BaseVO, ParseTakesNameAndIdThenAnnouncesCompletionOnce) {
    auto vo = std::make_shared<BaseVO>();
    EventRecorder events(*vo, {Vo::PARSE_COMPLETED});
    vo->parseServerResponse(Json::parse(R"({"id":7,"name":"Anna"})"));
    EXPECT_EQ(vo->id(), 7);
    EXPECT_EQ(vo->name(), "Anna");
    ASSERT_EQ(events.heard.size(), 1u);
    // The event carries the parsed object itself, seen through its interface; the cast brings both
    // sides to the same pointer type.
    EXPECT_EQ(events.dataAt<std::shared_ptr<IVo>>(0).get(), static_cast<IVo*>(vo.get()));

    // A null record still counts as a completed parse and is announced, but the id keeps its 7.
    vo->parseServerResponse(nullptr);
    EXPECT_EQ(events.heard.size(), 2u);
    EXPECT_EQ(vo->id(), 7);
}

TEST(BaseVO, IdIsConvertedToA32BitInteger) {
    struct Case {
        const char* record;
        std::int32_t id;
    };
    // Text that is no number gives 0, 12.9 loses its fraction, and numeric text is read as a
    // number. A null id is written as 0, unlike a null record, which leaves the id alone.
    for (const Case& c : {Case{R"({"id":"abc"})", 0}, Case{R"({"id":12.9})", 12}, Case{R"({"id":"42"})", 42},
                          Case{R"({"id":4294967297})", 2147483647}, Case{R"({"id":null})", 0}}) {
        auto vo = std::make_shared<BaseVO>();
        // Starts from a value no case expects, so an expected 0 proves that the field was written
        // and not merely left at its default.
        vo->id(99);
        vo->parseServerResponse(Json::parse(c.record));
        EXPECT_EQ(vo->id(), c.id) << c.record;
    }
}

// A tournament reads its record with parseKeyValue; these cases reach it through a subclass.
class KeyValueReader : public TournamentVO {
public:
    using TournamentVO::parseKeyValue;
};

TEST(BaseVO, ParseKeyValueWritesSetValuesOrTheDefault) {
    auto vo = std::make_shared<KeyValueReader>();
    vo->title("kept");
    // Null without a default leaves the field untouched.
    vo->parseKeyValue(Json::parse(R"({"title":null})"), "title");
    EXPECT_EQ(vo->title(), "kept");
    // The third argument names the field to write; left empty, the key itself is used. With a
    // default given, null now writes that default.
    vo->parseKeyValue(Json::parse(R"({"title":null})"), "title", {}, Json("fallback"));
    EXPECT_EQ(vo->title(), "fallback");
    // The key in the record and the field may differ: caption is read and title is written.
    vo->parseKeyValue(Json::parse(R"({"caption":"Cup"})"), "caption", "title");
    EXPECT_EQ(vo->title(), "Cup");
    // A key that matches no field is ignored, even with a value and a default at hand.
    vo->parseKeyValue(Json::parse(R"({"nothing":1})"), "nothing", {}, Json(5));
    EXPECT_EQ(vo->title(), "Cup");
}

// Every number-valued setter of the model: announce once with old and new, never when unchanged.
TEST(ValueChange, NumberSettersAnnounceOnlyRealChanges) {
    struct Case {
        const char* event;
        std::function<std::shared_ptr<Vo>()> make;
        // Takes the base type so that one loop serves all classes. The casts in the table are by
        // reference and throw if make and write in a row name different classes.
        std::function<void(Vo&, std::int32_t)> write;
        // True for the points setter alone, whose change also carries a total.
        bool hasTotal;
    };
    const std::vector<Case> cases = {
        {ResourcesVO::RESOURCE_UPDATE_ZELVO, [] { return std::make_shared<ResourcesVO>(); },
         [](Vo& v, std::int32_t n) { dynamic_cast<ResourcesVO&>(v).zelvo(n); }, true},
        {ResourcesVO::RESOURCE_UPDATE_SILVER, [] { return std::make_shared<ResourcesVO>(); },
         [](Vo& v, std::int32_t n) { dynamic_cast<ResourcesVO&>(v).silver(n); }, false},
        {GameVO::GAME_CHANGE_FREE_SPINS, [] { return std::make_shared<GameVO>(); },
         [](Vo& v, std::int32_t n) { dynamic_cast<GameVO&>(v).free_spins(n); }, false},
        {GameVO::GAME_CHANGE_LAST_ZELVO_WIN, [] { return std::make_shared<GameVO>(); },
         [](Vo& v, std::int32_t n) { dynamic_cast<GameVO&>(v).last_zelvo_win(n); }, false},
        {GameVO::GAME_CHANGE_LAST_SILVER_WIN, [] { return std::make_shared<GameVO>(); },
         [](Vo& v, std::int32_t n) { dynamic_cast<GameVO&>(v).last_silver_win(n); }, false},
    };
    for (const Case& c : cases) {
        auto vo = c.make();
        // Written before the recorder is attached: this sets the old value to 3 and keeps the step
        // from 0 to 3 out of the count.
        c.write(*vo, 3);
        EventRecorder events(*vo, {c.event});
        c.write(*vo, 3);
        EXPECT_TRUE(events.heard.empty()) << c.event;
        c.write(*vo, 5);
        ASSERT_EQ(events.heard.size(), 1u) << c.event;
        const auto change = events.dataAt<ValueChange>(0);
        EXPECT_EQ(change.old, 3) << c.event;
        EXPECT_EQ(change.new_, 5) << c.event;
        EXPECT_EQ(change.total.has_value(), c.hasTotal) << c.event;
        // The total is optional, so it is read only where the table promises one. It equals the
        // new value, 5.
        if (c.hasTotal) {
            EXPECT_EQ(*change.total, 5) << c.event;
        }
    }
}

TEST(ValueChange, SwitchesAnnounceTheNewValue) {
    auto settings = std::make_shared<PlayerSettingsVO>();
    EventRecorder events(*settings, {PlayerSettingsVO::SETTINGS_CHANGE_SOUND, PlayerSettingsVO::SETTINGS_CHANGE_MUSIC});
    // The switch is off to begin with, so this write changes nothing and is silent. Of the four
    // writes, only the first true for sound and the one for music are announced.
    settings->is_sound(false);
    settings->is_sound(true);
    settings->is_sound(true);
    settings->is_music(true);
    ASSERT_EQ(events.types(), (std::vector<std::string>{"settings_change_sound", "settings_change_music"}));
    // Switches send the plain new value, not a ValueChange with old and new.
    EXPECT_TRUE(events.dataAt<bool>(0));
}

}  // namespace
}  // namespace zelvo
