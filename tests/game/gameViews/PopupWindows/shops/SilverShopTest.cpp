// The silver shop: the catalogue request and its rows (preselection, amounts, gifts, prices),
// selecting, "Buy Coins" through the payment entry, the close button on narrow stages and the
// analytics of buying and closing.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "game/gameViews/GeneratedArt.h"
#include "game/gameViews/SlotFixture.h"
#include "game/utils/connections/FakeTransport.h"
#include "gameViews/GameViews.h"
#include "gameViews/PopupWindows/PopupWindowsController.h"
#include "gameViews/PopupWindows/Score/components/Pages/ScoreScrollPanel.h"
#include "gameViews/PopupWindows/shops/BuyCongratulationController.h"
#include "gameViews/PopupWindows/shops/SilverShopController.h"
#include "gameViews/PopupWindows/shops/SilverShopView.h"
#include "gameViews/PopupWindows/shops/StoreAmuletImg.h"
#include "gameViews/PopupWindows/shops/silver/RadioButton.h"
#include "gameViews/PopupWindows/shops/silver/ShopSilverItem.h"
#include "gameViews/PopupWindows/shops/silver/ShopSilverList.h"
#include "gameViews/PopupWindows/shops/silver/SilverListHeader.h"
#include "gameViews/PopupWindows/shops/silver/SilverPriceElement.h"
#include "platform/canvas/GpuTextField.h"
#include "platform/controls/Button.h"
#include "ui/components/buttons/BigGoldButton.h"
#include "ui/components/buttons/WindowCloseBigButton.h"
#include "ui/components/buttons/cButton.h"
#include "ui/components/images/ExternalResourceImage.h"
#include "ui/components/loading/ZelvoLoading.h"
#include "utils/DebugTrace.h"
#include "utils/globals/ShopGlobal.h"
#include "utils/globals/StorePackage.h"
#include "game/support/FakePaymentProcessor.h"
#include "utils/payments/IPaymentProcessor.h"
#include "utils/payments/IPaymentResponder.h"
#include "utils/payments/PaymentsProcessor.h"

namespace zelvo::test {
namespace {

using platform::json::Json;

// A package record as the server sends it: silver, a price and whatever else a case needs.
Json package(int id, int silver, double price, Json extra = Json::object()) {
    // The item id is derived from the package id, so package 2 carries item 702, and its count is
    // the silver amount. The package name is built from the same amount, "Silver 2000" for 2000,
    // which the analytics test looks for.
    Json record = {{"id", id},       {"name", "Silver " + std::to_string(silver)},
                   {"price", price}, {"currency", "USD"},
                   {"items", Json::array({Json{{"id", 700 + id % 100}, {"count", silver}, {"entity_name", "silver"}}})}};
    // Extra keys are written last and replace the record's own value whole. An extra "items"
    // therefore swaps out the single silver item rather than adding to it, and an extra "currency"
    // overrides USD.
    for (const auto& [key, value] : extra.items()) record[key] = value;
    return record;
}

// A second item for a package: the shop shows it as the gift beside the amount. The picture
// address is derived from the id, so 42 gives a path ending in amulet_42_middle.png.
Json gift(int id) {
    return {{"id", id}, {"type", 2}, {"count", 1}, {"limited_time", 3600}, {"entity_name", "amulet"},
            {"image", "http://127.0.0.1:9/res/amulets/amulet_" + std::to_string(id) + "_middle.png"}};
}

// Opens the silver shop on a built screen with a fake transport and fake payments. A test usually
// opens the shop, answers its catalogue request by hand, then taps. Nothing reaches the shop until
// the test answers, so the waiting state can be examined between the two steps.
class SilverShopTest : public SlotFixture {
protected:
    // One processor is added each time the payment entry asks for one, so the index is the order
    // in which purchases began and the size shows how many began. A test ends a purchase by
    // calling the responder of its processor.
    std::vector<std::shared_ptr<FakeProcessor>> payments;
    // The analytics lines of this popup alone, in the order they were traced. Tests clear it to
    // count the events of a later step.
    std::vector<std::string> events;

    static void SetUpTestSuite() { loadGeneratedArt(); }
    void SetUp() override {
        SlotFixture::SetUp();
        build();
        // The commands the screen sent while building would hold the command queue.
        fake->failAll();
        // Delivers the failures just queued, so the screen has dealt with them before a test sends
        // its catalogue request.
        rt.runPosted();
        app.platform("android");
        // The factory keeps every processor it hands out, which lets a test reach the package and
        // the responder later. The lambda captures the fixture, so TearDown has to take it out
        // again.
        PaymentsProcessor::getInstance().substituteRoad([this] {
            payments.push_back(std::make_shared<FakeProcessor>());
            return payments.back();
        });
        DebugTrace::sink([this](const std::string& line) {
            // rfind with position 0 is a test for a line that starts with the prefix. The first 10
            // characters, "app event ", are cut off, so a kept entry begins with the popup's name.
            if (line.rfind("app event buysilvercoins_popup ", 0) == 0) events.push_back(line.substr(10));
        });
    }
    void TearDown() override {
        // The sink and the payment factory both point into this fixture and go first. Closing the
        // popups afterwards then adds nothing to the events.
        DebugTrace::sink(nullptr);
        PaymentsProcessor::getInstance().substituteRoad(nullptr);
        closePopups();
        // The catalogue lives in the shared shop globals and would outlast the test, so it is
        // emptied here for the next one.
        MainServerVars::shop()->silver({});
        SlotFixture::TearDown();
    }

    // The cast gives null if the popup controller made something other than a silver shop.
    std::shared_ptr<SilverShopController> open() {
        return std::dynamic_pointer_cast<SilverShopController>(
            screen->popupWindows()->createPopub(PopupWindowsController::SILVER_STORES));
    }
    // The catalogue requests sent so far (their indices on the transport).
    std::vector<std::size_t> catalogueRequests() const {
        // Indices are gathered in sending order, so the last one belongs to the most recent
        // opening of the shop. Other requests on the transport are passed over.
        std::vector<std::size_t> found;
        for (std::size_t i = 0; i < fake->count(); ++i)
            if (fake->request(i).url.find("stores/3") != std::string::npos) found.push_back(i);
        return found;
    }
    // Answers the latest catalogue request with these packages.
    void answerCatalogue(const Json& packages) {
        // The assertion leaves only this helper. The calling test runs on, with the shop still
        // unanswered.
        const auto sent = catalogueRequests();
        ASSERT_FALSE(sent.empty());
        // The packages travel under "data". The reply is only posted at this point, and running
        // the posted work is what hands it to whoever is listening.
        fake->answer(sent.back(), 200, Json{{"data", packages}}.dump());
        rt.runPosted();
        frames(1);  // the scroll panel lays its rows out on the next frame
    }
    std::shared_ptr<SilverShopController> openWith(const Json& packages) {
        auto shop = open();
        answerCatalogue(packages);
        return shop;
    }
    // Reads the marks the rows actually show, not the list's own selected id. Comparing both with
    // the expected id catches a mark that has parted from the selection, or two marks on at once.
    // Only rows that are built can be counted.
    static std::vector<std::int32_t> shownOn(const ShopSilverList& list) {
        std::vector<std::int32_t> on;
        for (const auto& row : list.items())
            if (row->radio()->isOn()) on.push_back(row->id());
        return on;
    }
    void press(platform::display::DisplayObject& button) { tapOn(director.stage(), button); }
    // A tap on the row's off mark (the round picture at the left of the button's box), once the
    // scroll panel has laid its rows out (as drawing the frame does).
    void clickOff(SilverShopController& shop, ShopSilverItem& row) {
        shop.shopView()->scrollPanel()->validate();
        // Bounds are taken in the stage's space because the pointer calls below use stage
        // coordinates. The tap lands 20 in from the left edge at half height, since the middle of
        // the box need not lie on the mark.
        const auto box = row.radio()->buttonOff()->getBounds(&director.stage());
        const double x = box.x + 20, y = box.y + box.height / 2;
        director.stage().pointerDown(x, y);
        director.stage().pointerUp(x, y);
    }
    // Compares by pointer, so a second shop opened later is not mistaken for this one.
    bool isOpen(const std::shared_ptr<ProtoPopupController>& popup) const {
        const auto& open = screen->popupWindows()->windows();
        return std::find(open.begin(), open.end(), popup) != open.end();
    }
};

TEST_F(SilverShopTest, ItAsksForTheCatalogueAndWaitsWithTheSpinnerAndBuyCoinsDisabled) {
    auto shop = open();
    ASSERT_TRUE(shop);
    // The static pointer names the shop that is open now. It is null again once the shop has
    // closed, as the reopening test checks.
    EXPECT_EQ(SilverShopController::silverShop(), shop.get());
    const auto sent = catalogueRequests();
    ASSERT_EQ(sent.size(), 1u);
    const auto& query = fake->request(sent[0]).query;
    EXPECT_EQ(valueOf(query, "platform"), "android");
    EXPECT_EQ(valueOf(query, "shop_id"), "3");
    const auto view = shop->shopView();
    ASSERT_TRUE(view && view->spinner() && view->buyButton() && view->headerPicture() && view->listHeader());
    EXPECT_TRUE(view->spinner()->isPlaying());
    EXPECT_FALSE(view->buyButton()->isEnabled());
    EXPECT_EQ(view->buyButton()->label(), "Buy Coins");
    EXPECT_TRUE(shop->awaitingCatalogue());
    std::vector<std::string> titles;
    for (const auto& t : view->listHeader()->titles()) titles.push_back(t->text());
    EXPECT_EQ(titles, (std::vector<std::string>{"Amount", "Gift", "Price"}));
    // Centred for 910 by 731.
    EXPECT_EQ(view->x(), (InterfaceVars::progectWidth() - 910) / 2 + 8);
    // This is whole-number division: 724 - 731 is -7, which halves toward zero to -3, and adding 8
    // gives 5.
    EXPECT_EQ(view->y(), (724 - 731) / 2 + 8);

    // One answer changes everything that waited: the spinner is gone, not merely stopped, the
    // button is enabled and the rows' panel exists.
    answerCatalogue(Json::array({package(1, 1000, 1.99)}));
    EXPECT_FALSE(shop->awaitingCatalogue());
    EXPECT_FALSE(view->spinner());
    EXPECT_TRUE(view->buyButton()->isEnabled());
    ASSERT_TRUE(view->scrollPanel());
    EXPECT_EQ(view->scrollPanel()->width(), 800);
    EXPECT_EQ(view->scrollPanel()->height(), 350);
    EXPECT_GT(view->scrollPanel()->y(), view->listHeader()->y());
}

TEST_F(SilverShopTest, PreselectionTakesTheFirstOwnedPackageElseTheFirstAndAnEmptyCatalogueNone) {
    struct Case {
        const char* name;
        Json packages;
        std::int32_t selected;
        bool buyEnabled;
    };
    // With packages 2 and 3 both owned, 2 wins because it comes first, ahead of the unowned
    // package 1. An id of 0 in the table stands for no selection.
    const std::vector<Case> cases = {
        {"none owned", Json::array({package(1, 1000, 1), package(2, 2000, 2), package(3, 3000, 3)}), 1, true},
        {"second and third owned",
         Json::array({package(1, 1000, 1), package(2, 2000, 2, {{"is_owner", true}}), package(3, 3000, 3, {{"is_owner", true}})}),
         2, true},
        {"empty", Json::array(), 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto shop = openWith(c.packages);
        const auto list = shop->list();
        // The list exists even for an empty catalogue; it merely has no rows and no selected
        // package.
        ASSERT_TRUE(list);
        EXPECT_EQ(list->selectedId(), c.selected);
        // The selected package may be null, which is turned into 0 so that one comparison serves
        // both kinds of case.
        EXPECT_EQ(list->selectedPackage() ? list->selectedPackage()->id() : 0, c.selected);
        EXPECT_EQ(shownOn(*list), c.selected ? std::vector<std::int32_t>{c.selected} : std::vector<std::int32_t>{});
        EXPECT_EQ(shop->shopView()->buyButton()->isEnabled(), c.buyEnabled);
        // Rows are stacked 87 apart from the top: 0, 87, 174. With an empty catalogue the loop
        // does not run.
        for (std::size_t i = 0; i < list->items().size(); ++i) EXPECT_EQ(list->items()[i]->y(), 87.0 * double(i));
        // A press on a disabled "Buy Coins" (or a direct call) never pays for nothing.
        if (!c.buyEnabled) {
            // Called directly because a tap would stop at the disabled button; the controller
            // itself has to refuse when nothing is selected.
            shop->buyCoins();
            EXPECT_TRUE(payments.empty());
        }
        // Each case needs its own opening, since the preselection is made when the answer arrives.
        shop->closePanel();
    }
}

TEST_F(SilverShopTest, RowsShowTheGroupedAmountAGiftOnlyForASecondItemAndTheBestDealBadge) {
    // The third package replaces its items with two: a silver item borrowed from a throwaway
    // record for the amount of 3000, then the gift. The other two keep their single item and must
    // show neither plus nor gift.
    auto shop = openWith(Json::array({package(1, 1000, 1), package(2, 10000, 2, {{"best_value", true}}),
                                      package(3, 3000, 3, {{"items", Json::array({package(0, 3000, 0)["items"][0], gift(42)})}})}));
    const auto& rows = shop->list()->items();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0]->amount()->text(), "1,000");
    EXPECT_EQ(rows[1]->amount()->text(), "10,000");
    EXPECT_EQ(rows[2]->amount()->text(), "3,000");
    for (int i : {0, 1}) {
        EXPECT_FALSE(rows[i]->plus()) << i;
        EXPECT_FALSE(rows[i]->gift()) << i;
    }
    ASSERT_TRUE(rows[2]->plus() && rows[2]->gift());
    EXPECT_EQ(rows[2]->plus()->text(), "+");
    // The plus stands to the right of the amount's far edge, so a wider number may not run into
    // it.
    EXPECT_GT(rows[2]->plus()->x(), rows[2]->amount()->x() + rows[2]->amount()->width());
    EXPECT_EQ(rows[2]->gift()->id(), 42);
    // The gift's picture must let touches pass, or it would compete with the row's radio mark.
    EXPECT_FALSE(rows[2]->gift()->isClickable());
    EXPECT_FALSE(rows[2]->gift()->touchable());
    ASSERT_TRUE(rows[2]->gift()->picture());
    EXPECT_EQ(rows[2]->gift()->picture()->externalUrl(), "http://127.0.0.1:9/res/amulets/amulet_42_middle.png");
    EXPECT_FALSE(rows[0]->bestDeal());
    EXPECT_TRUE(rows[1]->bestDeal());
    // Only the radio mark takes touches.
    for (const auto& row : rows) {
        EXPECT_FALSE(row->amount()->touchable());
        EXPECT_FALSE(row->price()->touchable() && row->price()->price()->touchable());
    }
}

TEST_F(SilverShopTest, PricesShowTheDollarPriceAndOnlyARealDiscountCrossesItOut) {
    struct Case {
        const char* name;
        Json extra;
        double price;
        std::string shown;
        std::string discount;  // "" for none
    };
    // A discount counts only when it is a real amount: absent, 0 and null all leave the plain
    // price. The last case shows that the dollar sign stays with another currency and that a whole
    // price has no decimals, so 5 reads "$5".
    const std::vector<Case> cases = {
        {"no discount price", Json::object(), 9.99, "$9.99", ""},
        {"a discount", {{"discount_price", 4.99}}, 9.99, "$9.99", "$4.99"},
        {"a discount price of 0", {{"discount_price", 0}}, 9.99, "$9.99", ""},
        {"a null discount price", {{"discount_price", nullptr}}, 9.99, "$9.99", ""},
        {"a whole price, another currency", {{"currency", "EUR"}}, 5, "$5", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The price element is built straight from a record, without opening the shop or sending a
        // catalogue request.
        StorePackage p(package(1, 1000, c.price, c.extra));
        SilverPriceElement element;
        element.initClass(p);
        ASSERT_TRUE(element.price());
        EXPECT_EQ(element.price()->text(), c.shown);
        EXPECT_TRUE(element.isFlattened());
        // Without a discount neither the line nor the second price may be created at all, so the
        // position checks below would have nothing to read.
        if (c.discount.empty()) {
            EXPECT_FALSE(element.crossLine());
            EXPECT_FALSE(element.newPrice());
            continue;
        }
        ASSERT_TRUE(element.crossLine() && element.newPrice());
        EXPECT_EQ(element.newPrice()->text(), c.discount);
        // The line is measured from the old price's text, 25 wider than it, so a longer price gets
        // a longer line.
        EXPECT_DOUBLE_EQ(element.crossLine()->width(), element.price()->textBounds().width + 25);
        // The new price begins after the line's right end, with an allowance of 1.
        EXPECT_GT(element.newPrice()->x(), element.crossLine()->x() + element.crossLine()->width() - 1);
    }
}

TEST_F(SilverShopTest, SelectingARowMovesTheMarkAndTheSelectedRowChangesNothing) {
    auto shop = openWith(Json::array({package(1, 1000, 1), package(2, 2000, 2), package(3, 3000, 3)}));
    const auto list = shop->list();
    const auto& rows = list->items();
    // The selected row's off button is hidden and takes no click.
    EXPECT_FALSE(rows[0]->radio()->buttonOff()->visible());
    EXPECT_FALSE(rows[0]->radio()->buttonOff()->clicked());
    // Calls the handler itself, past the hidden button, to show that selecting the selected row
    // again leaves both the id and the mark alone.
    rows[0]->radio()->ButtonOffClick();
    EXPECT_EQ(list->selectedId(), 1);
    EXPECT_EQ(shownOn(*list), std::vector<std::int32_t>{1});

    clickOff(*shop, *rows[2]);
    EXPECT_EQ(list->selectedId(), 3);
    EXPECT_EQ(shownOn(*list), std::vector<std::int32_t>{3});
    // The row that lost the mark gets its off button back; without it that row could not be chosen
    // again.
    EXPECT_TRUE(rows[0]->radio()->buttonOff()->visible());
    EXPECT_EQ(list->selectedPackage()->id(), 3);
}

TEST_F(SilverShopTest, ReopeningAsksAgainAndBuildsFromTheFreshAnswer) {
    auto first = openWith(Json::array({package(1, 1000, 1), package(2, 2000, 2)}));
    EXPECT_EQ(first->list()->items().size(), 2u);
    first->closePanel();
    EXPECT_EQ(SilverShopController::silverShop(), nullptr);

    auto second = open();
    // The first controller is still held here, so its address cannot have been reused and the
    // comparison proves a new object.
    EXPECT_NE(second, first);
    EXPECT_EQ(catalogueRequests().size(), 2u);
    EXPECT_FALSE(second->list()) << "no rows before the fresh answer";
    // An id that was not in the first catalogue, and owned, shows that both the rows and the
    // selection come from this answer.
    answerCatalogue(Json::array({package(5, 5000, 5, {{"is_owner", true}})}));
    ASSERT_EQ(second->list()->items().size(), 1u);
    EXPECT_EQ(second->list()->items()[0]->id(), 5);
    EXPECT_EQ(second->list()->selectedId(), 5);
}

TEST_F(SilverShopTest, AnAnswerAfterTheShopClosedIsNotHeard) {
    auto shop = open();
    shop->closePanel();
    // The request outlives the shop, so it can still be answered. The local pointer keeps the
    // closed shop alive so that its list can be examined: still none.
    answerCatalogue(Json::array({package(1, 1000, 1)}));
    EXPECT_FALSE(shop->list());
    EXPECT_EQ(MainServerVars::shop()->silver().size(), 1u) << "the catalogue itself is replaced";
}

TEST_F(SilverShopTest, TheCloseButtonStaysOnNarrowStagesAndFollowsAResize) {
    // The button sits at 843 unless its right edge would come closer than 10 to the stage's edge,
    // in which case it moves left. The view's own x is read at the moment of the call, so this
    // must be called after the resize.
    const auto expected = [this](double stageWidth, double buttonWidth) {
        return std::min(843.0, stageWidth - screen->view()->x() - buttonWidth - 10);
    };
    struct Case {
        int width;
        bool ruleWins;
    };
    // The widths lie on both sides of the point where the rule starts to win. The flag states
    // which side is expected, so the check does not rest on the formula alone.
    for (const auto& c : {Case{1100, false}, Case{965, false}, Case{908, true}, Case{880, true}}) {
        SCOPED_TRACE(c.width);
        director.stage().resize(c.width, 724);
        auto shop = open();
        const auto& close = shop->shopView()->closeButton();
        ASSERT_TRUE(close);
        EXPECT_DOUBLE_EQ(close->x(), expected(c.width, close->width()));
        EXPECT_EQ(close->x() < 843, c.ruleWins);
        shop->closePanel();
    }
    director.stage().resize(1100, 724);
    auto shop = open();
    const auto& close = shop->shopView()->closeButton();
    EXPECT_EQ(close->x(), 843);
    // Resized while the shop is open: the same button has to move, not only one placed at opening.
    director.stage().resize(900, 724);
    EXPECT_DOUBLE_EQ(close->x(), expected(900, close->width()));
    EXPECT_LT(close->x(), 843);
}

TEST_F(SilverShopTest, AnalyticsBuyNamesThePackageAndCloseComesOnlyFromTheCloseButton) {
    auto shop = openWith(Json::array({package(1, 1000, 1), package(2, 2000, 2)}));
    // The second row is chosen first, so the event and the payment must follow the selection and
    // not the preselected package 1.
    clickOff(*shop, *shop->list()->items()[1]);
    press(*shop->shopView()->buyButton());
    ASSERT_EQ(events.size(), 1u);
    EXPECT_NE(events[0].find("buysilvercoins_popup buy"), std::string::npos) << events[0];
    EXPECT_NE(events[0].find("\"package_name\":\"Silver 2000\""), std::string::npos) << events[0];
    ASSERT_EQ(payments.size(), 1u);
    // The payment has to receive the same package that the event named.
    EXPECT_EQ(payments[0]->package->id(), 2);
    EXPECT_FALSE(shop->shopView()->buyButton()->isEnabled()) << "disabled while buying";

    // Cleared before the direct close, so the empty check further down covers both that close and
    // the Escape key.
    events.clear();
    shop->closePanel();
    auto escaped = open();
    director.stage().keyUp(PopupWindowsController::ESCAPE_KEY);
    EXPECT_FALSE(isOpen(escaped));
    EXPECT_TRUE(events.empty());

    // This shop's catalogue is never answered; the close button works and reports all the same.
    auto closed = open();
    press(*closed->shopView()->closeButton());
    EXPECT_FALSE(isOpen(closed));
    ASSERT_EQ(events.size(), 1u);
    EXPECT_NE(events[0].find("buysilvercoins_popup close"), std::string::npos) << events[0];
}

TEST_F(SilverShopTest, TheEndOfAPurchaseEnablesBuyCoinsOnlyInTheShopThatIsStillOpen) {
    auto shop = openWith(Json::array({package(1, 1000, 1)}));
    const auto& buy = shop->shopView()->buyButton();
    press(*buy);
    ASSERT_EQ(payments.size(), 1u);
    // A failure gives the button back so that the player can try again, and the later press relies
    // on that.
    payments[0]->responder->onFail(Json{{"error", "cancelled"}}, payments[0]);
    EXPECT_TRUE(buy->isEnabled());
    EXPECT_EQ(screen->popupWindows()->windows().size(), 1u) << "no popup for a failure";

    // A purchase that ends after the shop has closed: its grant and congratulation stand, the
    // closed shop and the one open now are not touched.
    press(*buy);
    ASSERT_EQ(payments.size(), 2u);
    // Closes the shop while its second purchase is pending. The reopened shop then starts a third,
    // so two purchases from different shops are under way together.
    shop->closePanel();
    auto reopened = openWith(Json::array({package(1, 1000, 1)}));
    press(*reopened->shopView()->buyButton());
    ASSERT_EQ(payments.size(), 3u);
    const int before = silver();
    // The older purchase ends first. It pays out the package's 1000 silver, yet must not enable
    // the button of a shop whose own payment is unfinished.
    payments[1]->responder->onSuccess(Json{{"status", "success"}}, payments[1]);
    EXPECT_EQ(silver(), before + 1000);
    EXPECT_TRUE(screen->popupWindows()->checkExist(PopupWindowsController::BUY_CONGRATULATION));
    EXPECT_FALSE(reopened->shopView()->buyButton()->isEnabled()) << "its own purchase is still under way";
    // Only the end of its own purchase enables the reopened shop's button.
    payments[2]->responder->onSuccess(Json{{"status", "success"}}, payments[2]);
    EXPECT_TRUE(reopened->shopView()->buyButton()->isEnabled());
}


// A catalogue of 2,000 packages: the rows near what the panel shows are built, the others not;
// scrolled far down, the rows there are built (at their places, the selection as it stands) and
// those left behind freed; a tap on a row built later selects it.
TEST_F(SilverShopTest, ALongCatalogueBuildsOnlyTheRowsNearTheVisiblePart) {
    Json packages = Json::array();
    // Ids start at 10, so a row's index is its id less 10. The position check below uses this: id
    // 1510 belongs at 1500 * 87 = 130500.
    for (int i = 0; i < 2000; ++i) packages.push_back(package(10 + i, 1000 + i, 0.99));
    auto shop = openWith(packages);
    const auto list = shop->list();
    ASSERT_TRUE(list);
    EXPECT_EQ(list->count(), 2000);
    // A panel 350 high can touch at most six rows of 87, when a sliver shows at both ends; one
    // more either side makes eight.
    EXPECT_LE(list->items().size(), 8u) << "a screenful and one row either side";
    ASSERT_FALSE(list->items().empty());
    EXPECT_EQ(list->items().front()->id(), 10);
    EXPECT_EQ(shownOn(*list), std::vector<std::int32_t>{10});
    // Holds the row itself, so that it can still be asked whether it was disposed after the list
    // has dropped it.
    const auto first = list->items().front();

    const auto panel = shop->shopView()->scrollPanel();
    panel->validate();
    // The full extent is 2000 * 87 = 174000 although few rows exist, so the height cannot come
    // from the built rows alone. One row of slack is allowed.
    EXPECT_NEAR(panel->maxVerticalScrollPosition(), 2000 * 87.0 - panel->viewPortHeight(), 87.0)
        << "the panel scrolls over every row";
    panel->verticalScrollPosition(1500 * 87.0);
    // The rows are exchanged on the next frame, not in the call that scrolls.
    frames(1);
    ASSERT_FALSE(list->items().empty());
    EXPECT_LE(list->items().size(), 8u);
    EXPECT_TRUE(first->disposed()) << "the rows left behind are freed";
    for (const auto& row : list->items()) {
        EXPECT_EQ(row->y(), 87.0 * double(row->id() - 10));
        // The selection is still package 10, whose row is far above and no longer built, so no
        // mark may be on here.
        EXPECT_FALSE(row->radio()->isOn());
    }
    // The second built row is used because the first may lie above the visible part, where a tap
    // would miss it.
    const auto row = list->items()[1];
    clickOff(*shop, *row);
    EXPECT_EQ(list->selectedId(), row->id());
    EXPECT_EQ(shownOn(*list), std::vector<std::int32_t>{row->id()});
    shop->closePanel();
}

}  // namespace
}  // namespace zelvo::test
