// The sale: the fetch and its validity, the sale record and its clock, the command that starts the
// fetch once per screen and the welcome step that does not wait, the activation, missing pictures;
// then the sales layer: the window waiting for the other popups, Escape, the close button's
// shrink into the icon, the icon's tap, the countdown running out, BUY and its outcomes, the
// turning background and the countdown texts. All on the virtual clock.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "core/commands/SerialCommand.h"
#include "core/game/CommandsManager.h"
#include "core/game/welcome/commands/SaleCommand.h"
#include "game/core/commands/TestCommand.h"
#include "game/gameViews/GeneratedArt.h"
#include "game/gameViews/SlotFixture.h"
#include "game/support/RemotePictures.h"
#include "gameViews/PopupWindows/PopupWindowsController.h"
#include "gameViews/PopupWindows/PopupWindowsView.h"
#include "gameViews/PopupWindows/shops/BuyCongratulationController.h"
#include "gameViews/sales/SalesController.h"
#include "gameViews/sales/SalesModel.h"
#include "gameViews/sales/SalesView.h"
#include "gameViews/sales/commands/ActivateComponent.h"
#include "gameViews/sales/vo/BaseSale.h"
#include "gameViews/sales/windows/SalesSimpleWindowController.h"
#include "gameViews/sales/windows/SalesTimeWindowController.h"
#include "gameViews/sales/windows/SalesTimeWindowModel.h"
#include "gameViews/sales/windows/SalesTimeWindowView.h"
#include "gameViews/sales/windows/ui/buttons/SaleGoldButton.h"
#include "gameViews/sales/windows/ui/buttons/SalesCloseButton.h"
#include "ui/components/timers/TimerComponent.h"
#include "utils/DebugTrace.h"
#include "utils/globals/StorePackage.h"
#include "game/support/FakePaymentProcessor.h"
#include "utils/payments/IPaymentProcessor.h"
#include "utils/payments/IPaymentResponder.h"
#include "utils/payments/PaymentsProcessor.h"

namespace zelvo::test {
namespace {

using platform::json::Json;

// saleRecord() and SetUp's scripted fetcher build their picture addresses from this one base, so
// they have to match.
constexpr const char* RES = "http://127.0.0.1:9/res/sales/";

// The sale record as the stand-in server sends it (a 500-silver package), with `limited`.
Json saleRecord(int limited, Json extra = Json::object()) {
    // The id 71 decides the activation path, "sales/71", and the 500 silver is what a completed
    // purchase must grant.
    Json record = {{"id", 71},
                   {"name", "Silver sale"},
                   {"image", std::string(RES) + "content.png"},
                   {"background", std::string(RES) + "background.png"},
                   {"icon", std::string(RES) + "icon.png"},
                   {"limited", limited},
                   {"package",
                    {{"id", 8001},
                     {"name", "Silver sale"},
                     {"price", 0.99},
                     {"currency", "USD"},
                     {"google_play_id", "stand-in.sale.silver"},
                     {"items", Json::array({Json{{"id", 801}, {"count", 500}, {"entity_name", "silver"}}})}}}};
    // `extra` replaces whole top-level keys and does not merge: a "package" given there takes the
    // place of the entire package above.
    for (const auto& [key, value] : extra.items()) record[key] = value;
    return record;
}

// A built game screen whose requests go to the scripted `fake`, whose pictures come from `fetcher`
// and whose purchases go to fake processors. A test usually calls ready() to bring a sale to its
// activation, then moves the clock with seconds() or frames() and looks at the layer, the popup
// list and the recorded events.
class SalesTest : public SlotFixture {
protected:
    platform::media::ImageDecoder decoder{rt, 1};
    ScriptedFetcher fetcher{rt};
    // One processor for each purchase started, so back() is the latest and the size tells how many
    // BUY presses got through.
    std::vector<std::shared_ptr<FakeProcessor>> payments;
    std::vector<std::string> events;  // the sale's analytics, "<name> <params>"
    // Every trace line since SetUp, kept for messages that are not analytics.
    std::vector<std::string> trace;

    static void SetUpTestSuite() { loadGeneratedArt(); }
    void SetUp() override {
        SlotFixture::SetUp();
        // Players an earlier test left in the storage would get rows, and their avatars would be
        // fetched with the sale's pictures.
        const auto& storage = GameStorage::getInstance().playerStorage();
        // The loop walks its own copy of the list, because remove() changes the storage during the
        // walk.
        for (const auto& other : PlayerStorage::PlayerList(storage->getList())) storage->remove(other);
        build();
        // The requests are ended and their callbacks run here, so that none of them comes back in
        // the middle of a test.
        fake->failAll();  // the commands the screen sent while building
        rt.runPosted();
        // The three pictures differ in size, so a test can tell from the width or height which one
        // it holds.
        fetcher.serve(std::string(RES) + "background.png", pngOf(700, 700, 0xD08A20));
        fetcher.serve(std::string(RES) + "icon.png", pngOf(72, 64, 0xD02828));
        fetcher.serve(std::string(RES) + "content.png", pngOf(526, 120, 0x8A1C9A));
        // The factory runs once per purchase and keeps a second reference, through which the test
        // later reports the outcome.
        PaymentsProcessor::getInstance().substituteRoad([this] {
            payments.push_back(std::make_shared<FakeProcessor>());
            return payments.back();
        });
        // Set after the screen is built, so start-up lines are not recorded. The prefix test picks
        // the sale's analytics and substr(10) cuts "app event ", leaving for example
        // "sale_click_icon" with its parameters.
        DebugTrace::sink([this](const std::string& line) {
            if (line.rfind("app event sale_", 0) == 0) events.push_back(line.substr(10));
            trace.push_back(line);
        });
    }
    // The sink and the payment factory both capture `this`, so they are taken away before the
    // fixture dies. With the sink gone first, closing the popups adds nothing to `events`.
    void TearDown() override {
        DebugTrace::sink(nullptr);
        PaymentsProcessor::getInstance().substituteRoad(nullptr);
        closePopups();
        SlotFixture::TearDown();
    }

    // These accessors go through `screen` at each call, so after screen->reinit() they give the
    // rebuilt parts and not the old ones.
    std::shared_ptr<SalesController> sales() const { return screen->sales(); }
    std::shared_ptr<SalesView> layer() const { return sales()->view(); }
    std::shared_ptr<PopupWindowsController> popups() const { return screen->popupWindows(); }

    // The indices of the requests sent to a path (the URL after the API base, without the query).
    std::vector<std::size_t> sentTo(const std::string& path) const {
        // The whole address must be equal, so "sales" does not match "sales/71". Answered and
        // failed requests stay in the list, which means a count covers the whole test.
        std::vector<std::size_t> found;
        for (std::size_t i = 0; i < fake->count(); ++i) {
            const std::string& url = fake->request(i).url;
            if (url == std::string(BASE) + path) found.push_back(i);
        }
        return found;
    }
    // Answers the latest request to `path`.
    void answer(const std::string& path, const Json& body, int status = 200) {
        // The latest request is taken because a test may fetch again after reinit(). The ASSERT
        // leaves only this helper; the calling test goes on with a failure noted.
        const auto sent = sentTo(path);
        ASSERT_FALSE(sent.empty()) << "nothing was sent to " << path;
        fake->answer(sent.back(), status, body.dump());
        rt.runPosted();
    }
    // Lets the picture loads come back without moving the clock.
    bool loadsEnded() {
        // The model holds a queue while pictures are loading, so its absence marks the end,
        // whether they loaded or failed.
        return rt.waitFor([this] { return !sales()->model()->queue(); }, testsupport::kEventDeadlineMs);
    }
    // The sale fetched, its pictures loaded and the activation answered.
    void ready(const Json& record, const Json& activation = Json{{"data", {{"activated", true}}}}) {
        // The steps follow the sale's own order: fetch, pictures, activation. The activation must
        // already have been sent when it is answered, so the loads are waited for first. Its path
        // is built from the record's id, for example "sales/71".
        sales()->activate();
        answer("sales", Json{{"data", record}});
        ASSERT_TRUE(loadsEnded());
        answer("sales/" + std::to_string(platform::json::readInt(record, "id")), activation);
    }
    // Null while no window is shown, and also once a window has begun to shrink because its time
    // ran out.
    std::shared_ptr<SalesSimpleWindowController> window() const { return layer()->window(); }
    // Looks in the popup list, where a shrinking window stays until its last frame. It can
    // therefore be true when window() is already null.
    bool isOpen(const std::shared_ptr<ProtoPopupController>& popup) const {
        const auto& open = popups()->windows();
        return std::find(open.begin(), open.end(), popup) != open.end();
    }
    // The tap enters at the stage, so the target is reached the way a player's tap reaches it.
    void press(platform::display::DisplayObject& target) { tapOn(director.stage(), target); }
    void seconds(int n) {
        // Separate one-second steps, so a countdown goes through each tick instead of one long
        // jump.
        for (int i = 0; i < n; ++i) rt.advance(1000);
    }
};

// Covers the rule twice: first as a plain question to holdsSale() with no request, then through
// the route, where a refused answer must leave the model without a sale.
TEST_F(SalesTest, TheFetchHoldsASaleOnlyWithADataRecordAndNoErrorKey) {
    struct Case {
        const char* name;
        Json answer;
        bool sale;
    };
    const std::vector<Case> cases = {
        {"a null data", Json{{"data", nullptr}}, false},
        {"errors next to a valid data", Json{{"data", saleRecord(0)}, {"errors", {{"sale", "no"}}}}, false},
        {"an error", Json{{"data", saleRecord(0)}, {"error", 403}}, false},
        {"no data", Json::object(), false},
        {"a data that is no record", Json{{"data", Json::array({1})}}, false},
        {"a valid record", Json{{"data", saleRecord(0)}}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SalesModel::holdsSale(c.answer), c.sale);
    }
    // Through the route: the request carries the platform; a valid sale is activated by id.
    app.platform("android");
    sales()->activate();
    const auto asked = sentTo("sales");
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(fake->request(asked[0]).method, platform::net::HttpMethod::Get);
    EXPECT_EQ(valueOf(fake->request(asked[0]).query, "platform"), "android");
    // The record itself is valid, so only the presence of the "errors" key can turn it down.
    answer("sales", Json{{"data", saleRecord(0)}, {"errors", nullptr}});
    EXPECT_FALSE(sales()->model()->GetActiveSale()) << "an \"errors\" key, even null, is no sale";
    // An answer that holds no sale must not start any picture load either.
    EXPECT_EQ(fetcher.totalFetches(), 0);
}

// Null values leave the defaults in place: an empty name, a limit of 0 and no package. The second
// half follows time_left() through the stored value, the countdown and the stop at zero.
TEST_F(SalesTest, TheRecordTakesOnlyKeysThatAreSetAndItsClockRunsFromActivation) {
    auto sale = std::make_shared<BaseSale>();
    sale->parseServerResponse(Json{{"id", 9}, {"name", nullptr}, {"image", nullptr}, {"icon", "i.png"}, {"limited", nullptr},
                                   {"package", nullptr}});
    EXPECT_EQ(sale->id(), 9);
    EXPECT_EQ(sale->name(), "");
    EXPECT_EQ(sale->image_url(), "");
    EXPECT_EQ(sale->icon_url(), "i.png");
    EXPECT_EQ(sale->limited(), 0);
    EXPECT_FALSE(sale->store_package());
    EXPECT_TRUE(sale->content_loaded());
    EXPECT_EQ(sale->buy_button_title(), "BUY");

    auto timed = std::make_shared<BaseSale>();
    timed->parseServerResponse(saleRecord(3600));
    ASSERT_TRUE(timed->store_package());
    EXPECT_EQ(timed->store_package()->id(), 8001);
    EXPECT_EQ(timed->store_package()->google_play_id(), "stand-in.sale.silver");
    // Starting a quarter of a second off the full second shows that the countdown runs from the
    // activation itself: exactly 1000 ms later it reads 3599.
    rt.advance(250);  // activation at a fraction of a second
    EXPECT_EQ(timed->time_left(), 3600) << "before activation: the stored value";
    timed->activate();
    EXPECT_TRUE(timed->isActive());
    EXPECT_EQ(timed->time_left(), 3600);
    rt.advance(1000);
    EXPECT_EQ(timed->time_left(), 3599);
    // Restarting the clock here would bring the value back to 3600.
    timed->activate();  // a second activation changes nothing
    EXPECT_EQ(timed->time_left(), 3599);
    // One second has passed already, so 3598 more make 3599 and leave 1 of the 3600.
    rt.advance(3598 * 1000);
    EXPECT_EQ(timed->time_left(), 1);
    rt.advance(1000);
    EXPECT_EQ(timed->time_left(), 0);
    // Past the end the value stays at 0 and does not turn negative.
    rt.advance(5000);
    EXPECT_EQ(timed->time_left(), 0);

    auto untimed = std::make_shared<BaseSale>();
    untimed->parseServerResponse(saleRecord(0));
    untimed->activate();
    // With a limit of 0 the value is 0 from the start. Zero alone therefore does not mean that a
    // sale has run out.
    rt.advance(100000);
    EXPECT_EQ(untimed->time_left(), 0);
}

// The screen registers the command, the manager runs it three seconds after the dispatch and then
// drops it. The removal is what limits the fetch to one per screen.
TEST_F(SalesTest, ActivateComponentFetchesThreeSecondsAfterItsDispatchAndOnlyOncePerScreen) {
    auto& manager = CommandsManager::getInstance();
    const auto command = manager.command(ActivateComponent::NAME);
    ASSERT_TRUE(command) << "the screen registered it";
    EXPECT_EQ(command->delay(), 3);
    EXPECT_TRUE(command->autoRemove());
    manager.DispatchCommand(ActivateComponent::NAME);
    // One millisecond short of the three seconds, so the next step of 1 ms hits the limit exactly.
    rt.advance(2999);
    EXPECT_TRUE(sentTo("sales").empty());
    rt.advance(1);
    EXPECT_EQ(sentTo("sales").size(), 1u);
    EXPECT_FALSE(manager.command(ActivateComponent::NAME)) << "it left the manager once run";
    manager.DispatchCommand(ActivateComponent::NAME);  // finds no command
    // Longer than the delay, so a second fetch would have shown up by now.
    rt.advance(5000);
    EXPECT_EQ(sentTo("sales").size(), 1u);

    // A rebuilt screen registers its own; disposing it takes only its own command away.
    screen->reinit();
    fake->failAll();
    rt.runPosted();
    const auto fresh = manager.command(ActivateComponent::NAME);
    // The first command had left the manager, so one found here can only come from the rebuilt
    // screen. `command` still keeps the old object alive, so the two addresses cannot coincide by
    // reuse.
    ASSERT_TRUE(fresh);
    EXPECT_NE(fresh, command);
}

// SaleCommand only has to set the delayed fetch going. If it waited for the sale, the welcome
// steps after it would be held up for at least three seconds.
TEST_F(SalesTest, TheSaleStepCompletesAtOnceAndTheChainGoesOnBeforeTheFetch) {
    std::vector<std::string> journal;
    auto chain = std::make_shared<SerialCommand>("test-chain");
    chain->add(std::make_shared<SaleCommand>());
    chain->add(std::make_shared<TestCommand>(&journal, "tutorial_step_1", std::vector<std::string>{"sale"}, false));
    chain->start();
    // advance(0) runs what is due without moving the clock; the two rounds let the chain pass from
    // one step to the next.
    rt.advance(0);
    rt.advance(0);
    EXPECT_EQ(journal, std::vector<std::string>{"tutorial_step_1"}) << "the next step runs at once";
    EXPECT_TRUE(sentTo("sales").empty()) << "the fetch comes three seconds later";
    rt.advance(3000);
    EXPECT_EQ(sentTo("sales").size(), 1u);
    EXPECT_EQ(SaleCommand().after(), (std::vector<std::string>{"friends_strangers_switcher", "fullscreen", "gift", "fb_bonus",
                                                               "bonus", "tournament"}));
}

// Both rounds end the activation without a sale: first a 200 answer with an "errors" key, then a
// status 500. The screen is rebuilt in between so that the second round starts with a fresh model.
TEST_F(SalesTest, AFailedOrRefusedActivationOffersNothing) {
    int readies = 0;
    for (const bool refuses : {true, false}) {
        SCOPED_TRACE(refuses ? "refused" : "failed");
        closePopups();
        screen->reinit();
        fake->failAll();
        rt.runPosted();
        // The listener is added in each round because the rebuilt screen has its own model.
        // `readies` adds up over both, so it must still be 0 at the end.
        sales()->model()->addEventListener(SalesModel::SALE_READY, [&] { ++readies; });
        sales()->activate();
        answer("sales", Json{{"data", saleRecord(60)}});
        ASSERT_TRUE(loadsEnded());
        if (refuses) answer("sales/71", Json{{"data", nullptr}, {"errors", {{"sale", "expired"}}}});
        else answer("sales/71", Json{{"message", "server error"}}, 500);
        // The first round's request is still listed in the second round, so the last one is taken.
        const auto& sent = fake->request(sentTo("sales/71").back());
        EXPECT_EQ(sent.method, platform::net::HttpMethod::Post);
        EXPECT_EQ(valueOf(sent.form, "sale_id"), "71");
        EXPECT_EQ(readies, 0);
        // The model keeps the fetched sale although it was not activated. Code that asks for the
        // active sale must therefore check isActive() as well as null.
        EXPECT_FALSE(sales()->model()->GetActiveSale()->isActive());
        EXPECT_FALSE(popups()->popupOpen());
        EXPECT_FALSE(layer()->iconContainer());
    }
}

// The failure is scripted before the fetch and takes the place of the icon served in SetUp. The
// other two pictures must still arrive, and the activation must still be sent.
TEST_F(SalesTest, AMissingPictureIsLeftOutAndTheSaleGoesOn) {
    fetcher.fail(std::string(RES) + "icon.png");
    ready(saleRecord(0));
    const auto sale = sales()->model()->GetActiveSale();
    ASSERT_TRUE(sale && sale->isActive());
    EXPECT_FALSE(sale->icon());
    ASSERT_TRUE(sale->background());
    EXPECT_EQ(sale->background()->width, 700);
    ASSERT_TRUE(sale->image());
    // The height of the picture as it was served, 526 by 120, and not that of the window.
    EXPECT_EQ(sale->image()->height, 120);
    EXPECT_NE(std::find_if(trace.begin(), trace.end(),
                           [](const std::string& l) { return l.rfind("sale: picture not loaded, left out: ", 0) == 0; }),
              trace.end());
    ASSERT_TRUE(window()) << "the window opens with the pictures that loaded";
    EXPECT_TRUE(window()->windowView()->backgroundImage());
    EXPECT_TRUE(window()->windowView()->contentImage());
}

// A limit of 0 gives the plain window kind with no countdown on the layer. The icon's container
// already exists but stays hidden while the window is open.
TEST_F(SalesTest, AnUntimedSaleOpensAtOnceWithoutACountdownAndEscapeLeavesItOpen) {
    ready(saleRecord(0));
    ASSERT_TRUE(window());
    EXPECT_FALSE(std::dynamic_pointer_cast<SalesTimeWindowController>(window())) << "the SALES kind";
    EXPECT_FALSE(layer()->countdown());
    EXPECT_FALSE(layer()->iconContainer()->visible());
    EXPECT_EQ(events, std::vector<std::string>{R"(sale_show_window  {"sale_id":71})"});
    // Centred: 526 by 432.
    EXPECT_EQ(window()->view()->x(), (InterfaceVars::progectWidth() - 526) / 2 + 8);
    // Worked out: 724 - 432 is 292, half of it 146, and with the 8 added the window stands at 154.
    EXPECT_EQ(window()->view()->y(), (724 - 432) / 2 + 8);
    director.stage().keyUp(PopupWindowsController::ESCAPE_KEY);
    EXPECT_TRUE(isOpen(window()));
    // Two hours of single ticks: time_left() is 0 throughout, and the window must not take that
    // for the end.
    seconds(7200);
    EXPECT_TRUE(isOpen(window())) << "no time limit";
}

// Two popups are opened so that closing the first proves the window waits for an empty list and
// not merely for any popup to close.
TEST_F(SalesTest, TheWindowWaitsUntilEveryOtherPopupHasClosed) {
    auto other = popups()->createPopub(PopupWindowsController::SCORES);
    auto more = popups()->createPopub(PopupWindowsController::INFO);
    ready(saleRecord(0));
    EXPECT_FALSE(window());
    EXPECT_TRUE(layer()->waitingToShow());
    popups()->dellPopub(more);
    EXPECT_FALSE(window()) << "one popup is still open";
    popups()->dellPopub(other);
    // No clock step comes between: closing the last popup opens the window within the same call.
    ASSERT_TRUE(window());
    EXPECT_FALSE(layer()->waitingToShow());
    // The show event is written when the window opens, not when the sale becomes ready, so the
    // waiting has added none.
    EXPECT_EQ(events.size(), 1u);
}

// Follows the shrink frame by frame: 5, then 4, then 1. After nine frames the window is still
// listed; the tenth removes it, sends CLOSE and brings the icon.
TEST_F(SalesTest, TheCloseButtonShrinksTheWindowIntoTheIconOverTenFrames) {
    ready(saleRecord(3600));
    const auto open = window();
    ASSERT_TRUE(open);
    int closes = 0;
    open->addEventListener(ProtoPopupController::CLOSE, [&] { ++closes; });
    // animatePoint() is in stage coordinates, while the window is positioned inside the popup
    // view, so the point is converted before it is compared with the view's x and y at the end.
    const auto target = popups()->view()->globalToLocal(layer()->animatePoint());
    const auto expected = layer()->localToGlobal({0, SalesView::TIMER_OFFSET_Y + TimerComponent::LABEL_HEIGHT});
    EXPECT_DOUBLE_EQ(layer()->animatePoint().x, expected.x);
    EXPECT_DOUBLE_EQ(layer()->animatePoint().y, expected.y);
    press(*open->windowView()->closeButton());
    // The analytics line is written at the press, whereas the CLOSE event waits for the end of the
    // shrink.
    EXPECT_EQ(events.back(), R"(sale_close_window  {"sale_id":71})");
    // Held here so that the scale and position can still be read once the window has left the
    // popup list.
    const auto view = open->view();
    frames(5);
    EXPECT_GT(view->scaleX(), 0);
    EXPECT_LT(view->scaleX(), 1);
    EXPECT_TRUE(isOpen(open)) << "removed only when the shrink ends";
    EXPECT_EQ(closes, 0);
    EXPECT_FALSE(layer()->iconContainer()->visible());
    frames(4);
    EXPECT_TRUE(isOpen(open));
    frames(1);
    EXPECT_DOUBLE_EQ(view->scaleX(), 0);
    EXPECT_DOUBLE_EQ(view->scaleY(), 0);
    EXPECT_DOUBLE_EQ(view->x(), target.x);
    EXPECT_DOUBLE_EQ(view->y(), target.y);
    EXPECT_FALSE(isOpen(open));
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(window());
    EXPECT_TRUE(layer()->iconVisible());
    EXPECT_TRUE(layer()->iconContainer()->visible());
}

// Reopening must carry on from the icon's countdown and not start again from the record's 3600.
TEST_F(SalesTest, ATapOnTheIconOpensTheTimedWindowAtTheIconsValue) {
    ready(saleRecord(3600));
    press(*window()->windowView()->closeButton());
    // The icon can be tapped only after the shrink has ended, which takes these ten frames.
    frames(10);
    ASSERT_TRUE(layer()->iconVisible());
    seconds(12);
    const double shown = layer()->countdown()->leftTime();
    // Twelve seconds have gone by; the bound of 3589 asks for eleven, so it does not depend on
    // where the last tick falls.
    EXPECT_LE(shown, 3600 - 11);
    // Drops the first opening and the closing, leaving only what the tap on the icon causes.
    events.clear();
    press(*layer()->iconContainer());
    ASSERT_TRUE(window());
    EXPECT_FALSE(layer()->iconContainer()->visible());
    const auto timed = std::dynamic_pointer_cast<SalesTimeWindowController>(window());
    ASSERT_TRUE(timed);
    const auto model = std::dynamic_pointer_cast<SalesTimeWindowModel>(timed->model());
    ASSERT_TRUE(model);
    // The icon's value is a double and the window's an int, so the fraction is cut off before they
    // are compared.
    EXPECT_EQ(model->leftTime(), static_cast<int>(shown));
    EXPECT_EQ(events, (std::vector<std::string>{R"(sale_click_icon  {"sale_id":71})", R"(sale_show_window  {"sale_id":71})"}));
}

// When the time runs out, the layer lets go of the window at once, but the window itself still
// plays its ten frames. `open` keeps it reachable for the checks in between.
TEST_F(SalesTest, TheCountdownsRunOutTheOpenWindowShrinksWithoutTheCloseEventAndNoIconComes) {
    ready(saleRecord(5));
    const auto open = window();
    ASSERT_TRUE(std::dynamic_pointer_cast<SalesTimeWindowController>(open));
    seconds(5);
    EXPECT_TRUE(layer()->ended());
    EXPECT_FALSE(layer()->window());
    EXPECT_TRUE(open->closing());
    frames(10);
    EXPECT_FALSE(isOpen(open));
    EXPECT_FALSE(popups()->popupOpen());
    EXPECT_FALSE(layer()->iconContainer()->visible());
    EXPECT_EQ(events, std::vector<std::string>{R"(sale_show_window  {"sale_id":71})"}) << "no close_window";
    // Further ticks after the end must not bring the icon back.
    seconds(3);
    EXPECT_FALSE(layer()->iconContainer()->visible());
}

// The limit runs from the activation, not from the moment the window opens, so a sale of 5 seconds
// is over after 6 even though nobody has seen it.
TEST_F(SalesTest, ATimedSaleThatRunsOutWhileItsWindowWaitsIsNeverOpened) {
    auto other = popups()->createPopub(PopupWindowsController::SCORES);
    ready(saleRecord(5));
    EXPECT_TRUE(layer()->waitingToShow());
    seconds(6);
    EXPECT_TRUE(layer()->ended());
    EXPECT_FALSE(layer()->waitingToShow());
    // Closing the last popup would normally open the waiting window; here the wait has been given
    // up.
    popups()->dellPopub(other);
    EXPECT_FALSE(window());
    EXPECT_FALSE(popups()->popupOpen());
    EXPECT_TRUE(events.empty());
}

// BUY is disabled from the press until the outcome arrives. A failure or a hold enables it again
// with the window still open; a success grants the goods and starts the shrink.
TEST_F(SalesTest, BuyPaysForThePackageACompletedPurchaseShrinksTheWindowOthersLeaveBuyEnabled) {
    ready(saleRecord(3600));
    const auto open = window();
    const auto buy = open->windowView()->btnAccept();
    ASSERT_TRUE(buy);
    EXPECT_EQ(buy->label(), "BUY");
    EXPECT_DOUBLE_EQ(buy->width(), 162) << "the sale's wide gold button";

    // A failed purchase, then one put on hold: the window stays with BUY enabled.
    const std::vector<std::string> outcomes = {"fail", "deferred"};
    for (std::size_t i = 0; i < outcomes.size(); ++i) {
        SCOPED_TRACE(outcomes[i]);
        press(*buy);
        EXPECT_FALSE(buy->isEnabled());
        // One new processor per press, so after the second press there are two.
        ASSERT_EQ(payments.size(), i + 1);
        ASSERT_TRUE(payments.back()->package);
        // The package from the sale record is the one handed to the payment.
        EXPECT_EQ(payments.back()->package->id(), 8001);
        // The test plays the payment service here: it reports the outcome to the responder the
        // processor was given, and the window reacts within the call.
        if (outcomes[i] == "fail") payments.back()->responder->onFail(Json::object(), payments.back());
        else payments.back()->responder->onDeferred(Json::object(), payments.back());
        EXPECT_TRUE(isOpen(open));
        EXPECT_TRUE(buy->isEnabled());
    }
    EXPECT_EQ(std::count(events.begin(), events.end(), R"(sale_buy_sale  {"sale_id":71})"), 2);

    // A completed one: the goods, the congratulation stays, the window shrinks into the icon.
    const int before = silver();
    press(*buy);
    payments.back()->responder->onSuccess(Json{{"status", "success"}}, payments.back());
    // The amount is the count of the package's single silver item.
    EXPECT_EQ(silver(), before + 500);
    auto congratulation = popups()->checkExist(PopupWindowsController::BUY_CONGRATULATION);
    ASSERT_TRUE(congratulation);
    EXPECT_TRUE(open->closing());
    frames(10);
    EXPECT_FALSE(isOpen(open));
    EXPECT_TRUE(isOpen(congratulation));
    // A purchase does not end a timed sale: nearly the whole hour is left, so the icon comes back.
    EXPECT_TRUE(layer()->iconContainer()->visible()) << "the sale goes on";
}

// The purchase is still pending when the 3 seconds run out and the window shrinks away. Its late
// success must still grant the silver and show the congratulation, without bringing back the
// window or the icon.
TEST_F(SalesTest, AnOutcomeAfterTheWindowHasGoneTouchesNoWindowAndTheGrantStands) {
    ready(saleRecord(3));
    press(*window()->windowView()->btnAccept());
    ASSERT_EQ(payments.size(), 1u);
    seconds(3);
    frames(10);
    EXPECT_FALSE(popups()->popupOpen());
    // Read after the window has gone, so the difference comes from the late outcome alone.
    const int before = silver();
    payments.back()->responder->onSuccess(Json{{"status", "success"}}, payments.back());
    EXPECT_EQ(silver(), before + 500);
    EXPECT_TRUE(popups()->checkExist(PopupWindowsController::BUY_CONGRATULATION));
    EXPECT_FALSE(window());
    EXPECT_FALSE(layer()->iconContainer()->visible());
}

// Half a turn after 300 frames and a full one after 600, so each frame adds a six-hundredth of a
// turn. The clip rectangle keeps the turning corners inside the 526 by 432 window.
TEST_F(SalesTest, TheBackgroundTurnsOnceIn600FramesInsideTheWindowsRectangle) {
    ready(saleRecord(0));
    const auto view = window()->windowView();
    ASSERT_TRUE(view->backgroundImage());
    ASSERT_TRUE(view->backgroundContainer()->clipRect());
    EXPECT_EQ(view->backgroundContainer()->clipRect()->width, 526);
    EXPECT_EQ(view->backgroundContainer()->clipRect()->height, 432);
    const auto image = view->backgroundImage();
    // Half of 526 and half of 432: the picture turns about the window's centre, and x must be the
    // same after the full turn.
    EXPECT_DOUBLE_EQ(image->x(), 263);
    EXPECT_DOUBLE_EQ(image->y(), 216);
    frames(300);
    EXPECT_NEAR(image->rotation(), std::numbers::pi, 1e-9);
    frames(300);
    // remainder() brings a full turn to 0, so the check holds whether the rotation has gone on to
    // two pi or was wrapped back.
    EXPECT_NEAR(std::remainder(image->rotation(), 2 * std::numbers::pi), 0, 1e-9);
    EXPECT_DOUBLE_EQ(image->x(), 263);
    // It stops with the window.
    press(*view->closeButton());
    frames(10);
    EXPECT_TRUE(view->disposed());
}

// Hours appear only when there are any: 59 seconds read "00:59", while 3725 are 1 hour, 2 minutes
// and 5 seconds, "01:02:05". The window's timer puts its own words in front of the same digits.
TEST_F(SalesTest, TheCountdownsShowMinutesAndSecondsWithHoursInFront) {
    ready(saleRecord(59));
    ASSERT_TRUE(layer()->countdown());
    EXPECT_EQ(layer()->countdown()->label()->text(), "00:59");
    const auto timed = std::dynamic_pointer_cast<SalesTimeWindowView>(window()->windowView());
    ASSERT_TRUE(timed && timed->timer());
    EXPECT_EQ(timed->timer()->label()->text(), "Time left: 00:59");

    closePopups();
    // The screen is rebuilt to get a fresh layer and model for the second sale.
    screen->reinit();
    fake->failAll();
    rt.runPosted();
    ready(saleRecord(3725));
    EXPECT_EQ(layer()->countdown()->label()->text(), "01:02:05");
    seconds(1);
    EXPECT_EQ(layer()->countdown()->label()->text(), "01:02:04");
    // Under the icon, centred on its width.
    EXPECT_DOUBLE_EQ(layer()->countdown()->y(), 67);
    // 72 is the served icon's width. The 200 wide countdown is broader than that, so centring
    // gives -64, to the left of the icon's edge.
    EXPECT_DOUBLE_EQ(layer()->countdown()->x(), std::round((72 - 200) / 2.0));
}

}  // namespace
}  // namespace zelvo::test
