// Analytics events as they leave: the record each event class makes, and the one Graph post that
// carries it, on the SDK stand-in with a scripted Graph and the virtual wall clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "game/utils/Facebook/SocialFixture.h"
#include "game/utils/SavedLaunchSettings.h"
#include "utils/DebugTrace.h"
#include "utils/Facebook/events/AppEvents.h"
#include "utils/Facebook/events/BuySilverCoinsEvent.h"
#include "utils/Facebook/events/ChainEvent.h"
#include "utils/Facebook/events/MainEvent.h"
#include "utils/Facebook/events/MainPeopleEvent.h"
#include "utils/Facebook/events/MainSpinEvent.h"
#include "utils/Facebook/events/SaleEvents.h"
#include "utils/Facebook/events/SendAmuletEvent.h"
#include "utils/Facebook/events/SendFreeSilverEvent.h"
#include "utils/Facebook/events/ShopPopupEvent.h"
#include "utils/Facebook/events/WelcomeDailyBonus.h"
#include "utils/ReadFlashVars.h"
#include "utils/globals/MainServerVars.h"

namespace zelvo {
namespace {

// The fraction is chosen to expose rounding: dropping it gives 1700000123, while rounding would
// give 1700000124.
constexpr double NOW = 1700000123.875;

// Sends real event objects through the facade and reads the records back from the posts the
// scripted Graph received. Build number, app id and wall clock are fixed so that whole records can
// be compared.
class AppEventsTest : public test::SocialFixture {
protected:
    // The base set-up comes first because it creates the application. The Graph function is then
    // replaced, since the default one holds every request. The build number 58 is expected back as
    // the string "58".
    void SetUp() override {
        SocialFixture::SetUp();
        FacebookConnect::APP_ID("stand-in-app");
        MainServerVars::FlashVersion(58);
        rt.setWallSeconds(NOW);
        graph = [](const Call&) { return std::optional<Answer>(body(R"({"success": true})")); };
        // The sink writes into this fixture object, so it must be removed before the object goes
        // away.
        DebugTrace::sink([this](const std::string& line) { traced.push_back(line); });
    }
    // Detaches the trace sink first, then restores the launch settings the tests changed, and lets
    // the base destroy the application last.
    void TearDown() override {
        DebugTrace::sink({});
        saved_.restore();
        SocialFixture::TearDown();
    }

    // The activity posts the Graph received.
    std::vector<Call> posts() const {
        std::vector<Call> out;
        for (const auto& c : calls)
            if (c.path.size() >= 10 && c.path.compare(c.path.size() - 10, 10, "activities") == 0) out.push_back(c);
        return out;
    }
    // The records of one post's `custom_events`.
    static Json records(const Call& post) {
        // The parameter is JSON text inside a form field and needs parsing of its own. Text that
        // does not parse gives a null value.
        auto list = platform::json::parse(post.param("custom_events"));
        return list ? *list : Json();
    }
    // Sends one event and gives the one record that went out.
    Json sent(const std::function<void()>& send) {
        // Counts only the posts added by this call, so it can be used repeatedly in one test. If
        // there is not exactly one post with one record, it returns a descriptive string such as
        // "posts: 0", which then shows up in the failed comparison.
        const std::size_t before = posts().size();
        send();
        settle();
        const auto all = posts();
        if (all.size() != before + 1) return Json("posts: " + std::to_string(all.size() - before));
        const Json list = records(all.back());
        return list.is_array() && list.size() == 1 ? list[0] : Json("records: " + platform::json::stringify(list));
    }
    // The fields every record starts with.
    static Json head(const std::string& name) {
        // The build number is a string here and the time a whole number; comparing records checks
        // these types too.
        return Json{{"_eventName", name}, {"_appVersion", "58"}, {"_logTime", 1700000123}};
    }

    std::vector<std::string> traced;

private:
    // Being a member, it is constructed before SetUp changes the build number.
    testsupport::SavedLaunchSettings saved_;
};

// Compares complete records, so an unexpected extra key fails a case just as a missing one does.
TEST_F(AppEventsTest, EachEventClassSendsItsRecord) {
    struct Case {
        const char* what;
        std::function<void()> send;
        Json expected;
    };
    // Lays the extra fields over a copy of the record: a new key is added and an existing one
    // overwritten. The override cases use this for keys such as action.
    auto with = [](Json record, const Json& more) {
        for (const auto& [k, v] : more.items()) record[k] = v;
        return record;
    };
    // exec(true) joins name and action, so main and store become main_store with no action key.
    // Plain exec() keeps the name and sends the action separately. Parameters are applied last and
    // win over either, which the cases with a parameter called action or _eventName pin down.
    const Case cases[] = {
        {"a split event joins name and action, without an action key",
         [] { MainEvent().setAction(MainEvent::STORE).exec(true); }, head("main_store")},
        {"an event not split keeps its action",
         [] { ChainEvent().setAction(ChainEvent::CHAT).exec(); }, with(head("chain"), {{"action", "chat"}})},
        {"an arrow key to the left",
         [] {
             MainSpinEvent event;
             event.setUseHotKey(1).setAction(MainSpinEvent::BLUE);
             event.exec(true);
         },
         with(head("main_spin_blue"), {{"useHotKey", 1}})},
        {"a spin button to the right: useHotKey 0 from the start",
         [] { MainSpinEvent().setAction(MainSpinEvent::RED).exec(true); }, with(head("main_spin_red"), {{"useHotKey", 0}})},
        {"buy_silver carries only withPercent",
         [] { MainEvent().setParams(Json{{"withPercent", true}}).setAction(MainEvent::BUY_SILVER).exec(true); },
         with(head("main_buy_silver"), {{"withPercent", true}})},
        {"the mixed-case name stays",
         [] { SendAmuletEvent().setType(SendAmuletEvent::NOT_IN_GAME).setAction(SendAmuletEvent::SEND).exec(); },
         with(head("SendAmuletEvent"), {{"action", "send"}, {"type", "not_in_game"}})},
        {"a parameter named action replaces the action key",
         [] { ChainEvent().setParams(Json{{"action", "pinned"}}).setAction(ChainEvent::CHAT).exec(); },
         with(head("chain"), {{"action", "pinned"}})},
        {"a split event whose parameter names the event replaces the name",
         [] { MainEvent().setParams(Json{{"_eventName", "other"}}).setAction(MainEvent::LIKE).exec(true); },
         with(head("other"), {})},
        {"the talisman's name", [] { ShopPopupEvent().setAmulet("Lotus").setAction(ShopPopupEvent::BUY).exec(); },
         with(head("store_popup"), {{"action", "buy"}, {"amulet", "Lotus"}})},
        {"the package's name",
         [] { BuySilverCoinsEvent().setPackageName("Chest").setAction(BuySilverCoinsEvent::BUY).exec(); },
         with(head("buysilvercoins_popup"), {{"action", "buy"}, {"package_name", "Chest"}})},
        {"values to sum",
         [] { WelcomeDailyBonus().setCollected(700).setAction(WelcomeDailyBonus::COLLECT).exec(); },
         with(head("wbbonus_popup"), {{"action", "collect"}, {"_valueToSum", 700}})},
        {"friends counted", [] { SendFreeSilverEvent().setCountPlayers(3).setAction(SendFreeSilverEvent::SEND).exec(); },
         with(head("sendfreesilver_popup"), {{"action", "send"}, {"_valueToSum", 3}})},
        {"a sale, split", [] { SaleEvents().setSaleID(12).setAction(SaleEvents::BUY_SALE).exec(true); },
         with(head("sale_buy_sale"), {{"sale_id", 12}})},
        {"an action word with underscores",
         [] { MainPeopleEvent().setAction(MainPeopleEvent::CANCEL_CHAIN_REQUEST).exec(); },
         with(head("main_people"), {{"action", "cancel_chain_request"}})},
    };
    for (const auto& c : cases) {
        // Setting the clock again keeps _logTime at 1700000123, however much virtual time the
        // earlier cases used in settle().
        rt.setWallSeconds(NOW);
        EXPECT_EQ(sent(c.send), c.expected) << c.what;
    }
}

// Pins down the request around the record: method, path, the exact set of parameter names and the
// single trace line.
TEST_F(AppEventsTest, OnePostToTheAppsActivitiesWithFiveParameters) {
    ChainEvent().setAction(ChainEvent::REQUEST).exec();
    settle();
    const auto all = posts();
    ASSERT_EQ(all.size(), 1u);
    const Call& post = all[0];
    EXPECT_EQ(post.method, "POST");
    EXPECT_EQ(post.path, "stand-in-app/activities");
    std::vector<std::string> names;
    for (const auto& [k, v] : post.params) names.push_back(k);
    // Sorted so that the comparison depends on which names are present and not on the order they
    // were added.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"access_token", "advertiser_tracking_enabled",
                                               "application_tracking_enabled", "custom_events", "event"}));
    EXPECT_EQ(post.param("event"), "CUSTOM_APP_EVENTS");
    EXPECT_EQ(post.param("advertiser_tracking_enabled"), "1");
    EXPECT_EQ(post.param("application_tracking_enabled"), "1");
    // Compared inside EXPECT_TRUE so that a failure does not print the token, as EXPECT_EQ would.
    EXPECT_TRUE(post.param("access_token") == TOKEN) << "the facade's token, not the SDK session's";
    const Json list = records(post);
    ASSERT_TRUE(list.is_array());
    EXPECT_EQ(list.size(), 1u);
    // The trace names the event, never the token.
    ASSERT_EQ(traced.size(), 1u);
    // The line holds name, action and parameters in that order; {} is the empty parameter object
    // of an event that was given none.
    EXPECT_EQ(traced[0], "app event chain request {}");
    for (const auto& line : traced) EXPECT_EQ(line.find(TOKEN), std::string::npos);
}

// An empty token, an empty app id and an absent build number each change one field of the post,
// but none of them suppresses it.
TEST_F(AppEventsTest, GuestsAndMissingSettingsStillPost) {
    // A guest: an empty token (not the SDK session's).
    facebook().access_token("");
    EXPECT_EQ(sent([] { ChainEvent().setAction(ChainEvent::CHAT).exec(); })["_eventName"], "chain");
    EXPECT_EQ(posts().back().param("access_token"), "");
    // No app id: the path is "/activities" alone (the SDK drops the leading slash).
    FacebookConnect::APP_ID("");
    EXPECT_EQ(AppEvents::path(), "/activities");
    // The returned record is not needed here; the call serves to send one event and run the loop,
    // and the path is read from the last post.
    sent([] { ChainEvent().setAction(ChainEvent::CHAT).exec(); });
    EXPECT_EQ(posts().back().path, "activities");
    // Launch parameters without a build.
    ReadFlashVars().parse(Json::object());
    // With no build in the launch parameters the version falls back to the string "-1".
    EXPECT_EQ(sent([] { ChainEvent().setAction(ChainEvent::CHAT).exec(); })["_appVersion"], "-1");
    // The wall clock's whole seconds, the fraction dropped.
    rt.setWallSeconds(1800000000.999);
    EXPECT_EQ(sent([] { ChainEvent().setAction(ChainEvent::CHAT).exec(); })["_logTime"], 1800000000);
}

// exec() uses up the parameters but keeps name and action. An event object that is reused must
// therefore be given its parameters again, or its second record goes out bare.
TEST_F(AppEventsTest, ASecondExecSendsTheRecordWithoutParameters) {
    MainSpinEvent event;
    event.setUseHotKey(1).setAction(MainSpinEvent::RED);
    EXPECT_EQ(sent([&] { event.exec(true); }), (Json{{"_eventName", "main_spin_red"}, {"_appVersion", "58"},
                                                      {"_logTime", 1700000123}, {"useHotKey", 1}}));
    EXPECT_TRUE(event.params().is_null());
    // Even useHotKey is gone, although a new MainSpinEvent starts with it at 0: that default is
    // set once per object and not on each exec().
    EXPECT_EQ(sent([&] { event.exec(true); }), head("main_spin_red"));
    // Two spaces enclose an empty action, because a split event has merged the action into its
    // name. The cleared parameters are traced as null.
    EXPECT_EQ(traced.back(), "app event main_spin_red  null");
}

// Covers a transport failure, a Graph error and a reply that is not JSON. Each must pass without
// an exception and without a second request.
TEST_F(AppEventsTest, AFailedPostIsNeitherReportedNorRetried) {
    for (auto answer : {unreachable(), Answer{400, R"({"error": {"code": 190, "message": "bad token"}})", ""},
                        Answer{200, "not json", ""}}) {
        graph = [answer](const Call&) { return std::optional<Answer>(answer); };
        const std::size_t before = calls.size();
        EXPECT_NO_THROW(ChainEvent().setAction(ChainEvent::ACCEPT).exec());
        settle();
        // Counts every Graph request and not only activity posts, so a retry or an error report by
        // another path during settle() would also be noticed.
        EXPECT_EQ(calls.size(), before + 1);
    }
}

}  // namespace
}  // namespace zelvo
