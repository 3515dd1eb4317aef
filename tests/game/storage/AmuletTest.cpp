/*
 * Runs amulets, and the list that holds the special ones, through their life times on a virtual
 * clock, so that even thirty days pass without real waiting. Parsing a record starts the amulet's
 * timer, and when it runs out the amulet sends one expired event. The list reacts to that event by
 * dropping the amulet, announcing the removal and reporting the id to the shop's controller.
 * Listeners and the recording store therefore have to be in place before a test advances the
 * clock.
 */
#include <gtest/gtest.h>

#include "gameViews/PopupWindows/shops/AmuletStoreController.h"
#include "platform/core/Runtime.h"
#include "storage/amulet/AmuletVO.h"
#include "storage/amulet/SpecialAmuletListVO.h"
#include "utils/sharing/SharingObject.h"
#include "game/storage/EventRecorder.h"

namespace zelvo {
namespace {

using platform::core::ClockKind;
using platform::core::Runtime;
using testing::EventRecorder;

// Wall time in seconds, while the clock is advanced in milliseconds. The fixed start lets a test
// name an exact moment, such as kStart + 59.
constexpr double kStart = 1'700'000'000.0;

class AmuletTest : public ::testing::Test {
protected:
    // The wall time is set before an amulet exists, because an amulet's end is reckoned from the
    // time at which its record is parsed.
    AmuletTest() {
        rt.setWallSeconds(kStart);
        rt.framesRunning(false);  // only timers matter here; days of frames would take long
    }

    // The life time counts from this call: the amulet comes back with its timer already running.
    static std::shared_ptr<AmuletVO> amulet(const std::string& record) {
        auto a = std::make_shared<AmuletVO>();
        a->parseServerResponse(Json::parse(record));
        return a;
    }

    Runtime rt{ClockKind::Virtual};
};

TEST_F(AmuletTest, LifeTimeEndsInOneExpiredEvent) {
    auto a = amulet(R"({"id":1,"timer_seconds":60})");
    EventRecorder events(*a, {AmuletVO::EVENT_EXPIRED});
    EXPECT_FALSE(a->isExpired());
    EXPECT_EQ(a->getExpireTime(), 60);
    rt.advance(59'999);
    EXPECT_TRUE(events.heard.empty());
    EXPECT_EQ(a->getExpireTime(), -1);  // under a second left: no whole second
    // Asks about a given moment instead of now: at 59 of 60 seconds the amulet still lives,
    // whatever the clock itself shows.
    EXPECT_FALSE(a->isExpired(kStart + 59));
    rt.advance(1);
    ASSERT_EQ(events.heard.size(), 1u);
    // The event carries the amulet itself, seen through its interface, so a listener needs no
    // lookup to know which one ended.
    EXPECT_EQ(events.dataAt<std::shared_ptr<IAmulet>>(0).get(), static_cast<IAmulet*>(a.get()));
    EXPECT_TRUE(a->isExpired());
    rt.advance(120'000);
    EXPECT_EQ(events.heard.size(), 1u);
}

// Zero, a text that is no number, a missing key and null are all read as no life time. Such an
// amulet is expired from the start, and as no timer ran out, no event is sent.
TEST_F(AmuletTest, NoLifeTimeMeansExpiredAtOnceAndSilent) {
    for (const char* record : {R"({"timer_seconds":0})", R"({"timer_seconds":"soon"})", R"({})", R"({"timer_seconds":null})"}) {
        auto a = amulet(record);
        EventRecorder events(*a, {AmuletVO::EVENT_EXPIRED});
        EXPECT_TRUE(a->isExpired()) << record;
        EXPECT_EQ(a->getExpireTime(), -1) << record;
        rt.advance(10'000);
        EXPECT_TRUE(events.heard.empty()) << record;
    }
}

TEST_F(AmuletTest, LongLifeTimesDoNotOverflowTheDelay) {
    // 30 days: 2,592,000,000 ms, beyond a 32-bit millisecond delay.
    auto a = amulet(R"({"timer_seconds":2592000})");
    EventRecorder events(*a, {AmuletVO::EVENT_EXPIRED});
    // One second short of the end. Wrapped into a signed 32-bit value the delay would be
    // -1,702,967,296 ms, and the event could come far too early.
    rt.advance(2'591'999'000);
    EXPECT_TRUE(events.heard.empty());
    rt.advance(1'000);
    EXPECT_EQ(events.heard.size(), 1u);
}

TEST_F(AmuletTest, AddTimeReplacesTheRunningLifeTime) {
    auto a = amulet(R"({"timer_seconds":60})");
    EventRecorder events(*a, {AmuletVO::EVENT_EXPIRED});
    rt.advance(50'000);
    // Ten seconds were left, yet the result is 30 and not 40: the new time replaces the rest. The
    // old end, 10 seconds from here, then falls inside the silent stretch below.
    a->addTime(30);
    EXPECT_EQ(a->getExpireTime(), 30);
    rt.advance(29'999);
    EXPECT_TRUE(events.heard.empty());
    rt.advance(1);
    EXPECT_EQ(events.heard.size(), 1u);
    rt.advance(60'000);
    EXPECT_EQ(events.heard.size(), 1u);
}

TEST_F(AmuletTest, FreedAmuletCancelsItsTimer) {
    auto a = amulet(R"({"timer_seconds":5})");
    int heard = 0;
    a->addEventListener(AmuletVO::EVENT_EXPIRED, [&heard] { ++heard; });
    // Drops the test's only reference. Were the timer to hold the amulet strongly, it would live
    // on and be heard after 5 seconds.
    a.reset();
    rt.advance(10'000);
    EXPECT_EQ(heard, 0);
}

TEST_F(AmuletTest, RecordFieldsAndAnimations) {
    auto plain = amulet(R"({"id":3,"name":"Lotus","type_amulet":"2","small_image":"s.png","middle_image":null,
                            "description":null,"big_animations":null})");
    EXPECT_EQ(plain->id(), 3);
    EXPECT_EQ(plain->name(), "Lotus");
    // The type arrives as the text "2" and is still read as a number; without the key an amulet is
    // a regular one.
    EXPECT_EQ(plain->type(), AmuletVO::TYPE_SPECIAL);
    EXPECT_EQ(plain->small_image(), "s.png");
    EXPECT_FALSE(plain->isAnimated());
    EXPECT_EQ(amulet(R"({})")->type(), AmuletVO::TYPE_REGULAR);

    EXPECT_TRUE(amulet(R"({"big_animations":"big.amb"})")->isAnimated());
    plain->small_animation("s.amb");
    EXPECT_TRUE(plain->isAnimated());
    // An empty path does not take the animated state back once it has been set.
    plain->small_animation("");
    EXPECT_TRUE(plain->isAnimated());
}

// The post is kept under an id made from the amulet's id, such as "amulet_612", so two amulets
// with the same id share the post registered first, and the second title is ignored. A record
// without a share object gets none.
TEST_F(AmuletTest, SharePostIsRegisteredOncePerAmuletId) {
    auto first = amulet(R"({"id":612,"share_object":{"title":"Won Tiger"}})");
    auto second = amulet(R"({"id":612,"share_object":{"title":"Other"}})");
    EXPECT_EQ(first->SHARING_OBJECT_ID(), "amulet_612");
    ASSERT_TRUE(first->sharing_object());
    EXPECT_EQ(second->sharing_object(), first->sharing_object());
    EXPECT_EQ(second->sharing_object()->title(), "Won Tiger");
    EXPECT_EQ(amulet(R"({"id":613})")->sharing_object(), nullptr);
}

// Notes the ids reported as expired. It is not passed to the list: creating it before the clock
// moves is enough for the reports to reach it.
class RecordingStore : public AmuletStoreController {
public:
    void timeIsOver(std::int32_t id) override { expiredIds.push_back(id); }
    std::vector<std::int32_t> expiredIds;
};

TEST_F(AmuletTest, SpecialAmuletsLeaveTheListWhenTheyExpire) {
    auto list = std::make_shared<SpecialAmuletListVO>();
    EventRecorder events(*list, {SpecialAmuletListVO::AMULET_ADDED, SpecialAmuletListVO::AMULET_REMOVED});
    list->add(Json::parse(R"({"id":21,"timer_seconds":10})"));
    auto object = amulet(R"({"id":22,"timer_seconds":20})");
    list->addAmuletVO(object);
    // A null amulet is ignored: it is neither stored nor announced, so two entries and two events
    // remain.
    list->addAmuletVO(nullptr);
    ASSERT_EQ(list->list().size(), 2u);
    EXPECT_EQ(events.types(), (std::vector<std::string>{"amulet_added", "amulet_added"}));

    RecordingStore store;
    // Ends the first amulet alone; the second has another 10 seconds to go.
    rt.advance(10'000);
    ASSERT_EQ(list->list().size(), 1u);
    EXPECT_EQ(list->list()[0], object);
    EXPECT_EQ(store.expiredIds, (std::vector<std::int32_t>{21}));
    rt.advance(10'000);
    EXPECT_TRUE(list->list().empty());
    EXPECT_EQ(events.types(),
              (std::vector<std::string>{"amulet_added", "amulet_added", "amulet_removed", "amulet_removed"}));
    EXPECT_EQ(events.dataAt<std::shared_ptr<IAmulet>>(3), object);
}

TEST_F(AmuletTest, ParsedListReplacesTheHeldAmuletsSilently) {
    auto list = std::make_shared<SpecialAmuletListVO>();
    EventRecorder events(*list, {SpecialAmuletListVO::AMULET_ADDED, SpecialAmuletListVO::AMULET_REMOVED});
    list->parseServerResponse(Json::parse(R"({"specialAmulets":[{"id":1,"timer_seconds":5},{"id":2,"timer_seconds":50}]})"));
    ASSERT_EQ(list->list().size(), 2u);
    // This copy keeps the first two amulets alive after they are replaced. Their timers go on
    // running, so the silence below shows that the list stopped listening and not that the amulets
    // were freed.
    auto earlier = list->list();
    // The bare 7 is not a record and is skipped, without spoiling the entry before it.
    list->parseServerResponse(Json::parse(R"({"specialAmulets":[{"id":3,"timer_seconds":100}, 7]})"));
    ASSERT_EQ(list->list().size(), 1u);
    EXPECT_EQ(list->list()[0]->id(), 3);

    RecordingStore store;
    rt.advance(60'000);  // the two earlier amulets expire, unwatched
    EXPECT_EQ(list->list().size(), 1u);
    EXPECT_TRUE(store.expiredIds.empty());
    EXPECT_TRUE(events.heard.empty());

    // A record without the key, or with something that is no list, keeps the amulets.
    list->parseServerResponse(Json::parse(R"({"silver":1})"));
    list->parseServerResponse(Json::parse(R"({"specialAmulets":{"id":4}})"));
    EXPECT_EQ(list->list().size(), 1u);
    // 60 and 40 seconds make up the 100 of the third amulet, which is still watched and so leaves
    // the list and is reported.
    rt.advance(40'000);
    EXPECT_TRUE(list->list().empty());
    EXPECT_EQ(store.expiredIds, (std::vector<std::int32_t>{3}));
}

}  // namespace
}  // namespace zelvo
