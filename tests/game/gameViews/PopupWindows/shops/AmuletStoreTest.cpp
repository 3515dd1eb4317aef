// The amulet store: the paged strip's steps and glide, the store's opening, hooks and closing, the
// columns and their six states, on the virtual clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "game/gameViews/GeneratedArt.h"
#include "game/gameViews/PopupWindows/shops/AmuletStoreFixture.h"
#include "game/gameViews/SlotFixture.h"
#include "game/gameViews/SpinWindows.h"
#include "game/utils/connections/FakeTransport.h"
#include "game/utils/string/LongTexts.h"
#include "gameViews/PopupWindows/PopupWindowsController.h"
#include "gameViews/PopupWindows/shops/AmuletStoreController.h"
#include "gameViews/PopupWindows/shops/AmuletStoreView.h"
#include "gameViews/PopupWindows/shops/amulet/ButtonLeft.h"
#include "gameViews/PopupWindows/shops/amulet/ButtonRight.h"
#include "gameViews/PopupWindows/shops/amulet/ItemAmuletBase.h"
#include "gameViews/PopupWindows/shops/amulet/ScrollForAmulets.h"
#include "gameViews/PopupWindows/shops/amulet/ScrollForAmuletsModel.h"
#include "gameViews/PopupWindows/shops/amulet/ScrollForAmuletsView.h"
#include "gameViews/PopupWindows/shops/amulet/states/AmuletStateBuy.h"
#include "gameViews/PopupWindows/shops/amulet/states/AmuletStateGoodZelvo.h"
#include "gameViews/PopupWindows/shops/amulet/states/AmuletStateLocked.h"
#include "gameViews/PopupWindows/shops/amulet/states/AmuletStateOwned.h"
#include "gameViews/PopupWindows/shops/amulet/states/AmuletWithTimer.h"
#include "gameViews/PopupWindows/shops/amulet/states/AmuletWithTimerBuy.h"
#include "platform/canvas/GpuTextField.h"
#include "platform/display/Quad.h"
#include "platform/display/Tween.h"
#include "storage/amulet/AmuletVO.h"
#include "storage/amulet/ISpecialAmuletList.h"
#include "storage/vo/Vo.h"
#include "ui/components/buttons/BaseButton.h"
#include "ui/components/buttons/cButton.h"
#include "ui/components/buttons/SmallPinkButton.h"
#include "ui/components/labels/RedLabel.h"
#include "utils/sound/EmbdedSounds.h"
#include "ui/components/loading/ZelvoLoading.h"
#include "utils/DebugTrace.h"
#include "utils/connections/SocketBriges/ChangeAmuletResponse.h"
#include "utils/globals/InterfaceVars.h"
#include "utils/globals/MainServerVars.h"
#include "utils/globals/ShopGlobal.h"
#include "utils/globals/StorePackage.h"
#include "game/support/FakePaymentProcessor.h"
#include "utils/payments/IPaymentProcessor.h"
#include "utils/payments/IPaymentResponder.h"
#include "utils/payments/PaymentOutcome.h"
#include "utils/payments/PaymentsProcessor.h"
#include "utils/payments/responders/AmuletItemResponder.h"

namespace zelvo::test {
namespace {

using platform::json::Json;

// ---- the strip -------------------------------------------------------------------------------

class ScrollForAmuletsTest : public ::testing::Test {
protected:
    // The clock is virtual: time passes when a test calls advance(), counted in milliseconds, so a
    // point in the middle of a glide is exactly repeatable. The runtime stands before the director
    // because the director is built from it and must be destroyed first.
    platform::core::Runtime rt{platform::core::ClockKind::Virtual};
    platform::display::Director director{rt, 1100, 724};
    std::shared_ptr<ScrollForAmulets> scroller = std::make_shared<ScrollForAmulets>();

    // The generated art is loaded once for the suite, before the first scroller is built.
    static void SetUpTestSuite() { loadGeneratedArt(); }
    void SetUp() override { scroller->initClass(); }
    // One test disposes the scroller itself and this runs again after it, so dispose() has to bear
    // a second call.
    void TearDown() override { scroller->dispose(); }

    // A strip of that many 160-pixel columns, shown through a view of width w.
    std::shared_ptr<platform::display::Sprite> strip(int columns, double w) {
        // A test may call this repeatedly on the same scroller: the new strip takes the place of
        // the old one and starts again from step 0, which the table test checks before it scrolls.
        scroller->currentWidth(w);
        auto s = std::make_shared<platform::display::Sprite>();
        for (int i = 0; i < columns; ++i) {
            auto column = std::make_shared<platform::display::Quad>(160, 290);
            column->x(160.0 * i);
            s->addChild(column);
        }
        scroller->addContent(s);
        // The caller keeps a share of the strip, so its x can still be read after the scroller has
        // been disposed.
        return s;
    }
    // 1100 ms outlasts a whole glide, overshoot included, so the strip stands exactly on its
    // offset afterwards.
    void glideOut() { rt.advance(1100); }
    // clicked() is read here as "this arrow takes presses", not as "this arrow was pressed": it is
    // false at an end of the strip and before any strip is there.
    bool leftLive() const { return scroller->buttonLeft()->clicked(); }
    bool rightLive() const { return scroller->buttonRight()->clicked(); }
};

TEST_F(ScrollForAmuletsTest, EachStepGlidesToItsOffsetAndTheArrowsFollow) {
    struct Case {
        double width;
        int columns;
        std::vector<double> offsets;  // one per step, the last step's last
    };
    // An offset is the smaller of 480 times the step (three columns) and what sticks out past a
    // window 144 narrower than the width. Width 1100 leaves 956, so 10 columns give 1600 - 956 =
    // 644 and the steps 0, 480, 644. Width 965 leaves 821, so 12 columns give 1920 - 821 = 1099 as
    // a fourth stop. A leftover of 4 pixels earns no step: 6 columns (960) stay at 0, and 12
    // columns at width 1100 end at 960, not 964.
    const std::vector<Case> cases = {
        {1100, 6, {0}},           {1100, 7, {0, 164}},           {1100, 10, {0, 480, 644}},
        {1100, 12, {0, 480, 960}}, {965, 6, {0, 139}},            {965, 10, {0, 480, 779}},
        {965, 12, {0, 480, 960, 1099}}, {1100, 0, {0}},           {1100, 3, {0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.width)) + " wide, " + std::to_string(c.columns) + " columns");
        const auto s = strip(c.columns, c.width);
        // Steps count from 0, so one offset means last is 0 and both arrows are dead, as with no
        // columns at all.
        const int last = static_cast<int>(c.offsets.size()) - 1;
        EXPECT_EQ(scroller->model()->lastStep(), last);
        EXPECT_EQ(s->x(), 0);
        EXPECT_FALSE(leftLive());
        EXPECT_EQ(rightLive(), last > 0);
        // The steps are taken in order, so each glide starts from the offset the one before it
        // reached. Step 0 comes first and asks for a move to where the strip already is.
        for (int k = 0; k <= last; ++k) {
            scroller->scrollToStep(k);
            glideOut();
            EXPECT_EQ(scroller->model()->step(), k);
            EXPECT_EQ(s->x(), -c.offsets[k]) << "step " << k;
            EXPECT_EQ(leftLive(), k > 0);
            EXPECT_EQ(rightLive(), k < last);
        }
        // Out of range either way: clamped.
        scroller->scrollToStep(-2);
        glideOut();
        EXPECT_EQ(scroller->model()->step(), 0);
        EXPECT_EQ(s->x(), 0);
        // With {965, 12} this ends at step 3 and -1099; with an empty strip it ends at step 0, so
        // a request past the end is harmless there too.
        scroller->scrollToStep(99);
        glideOut();
        EXPECT_EQ(scroller->model()->step(), last);
        EXPECT_EQ(s->x(), -c.offsets[last]);
    }
}

TEST_F(ScrollForAmuletsTest, BeforeAnyStripBothArrowsAreDisabled) {
    EXPECT_FALSE(leftLive());
    EXPECT_FALSE(rightLive());
    // Without a strip the last step is 0, so a request for step 1 is clamped to 0 instead of being
    // kept for a strip added later.
    scroller->scrollToStep(1);
    EXPECT_EQ(scroller->model()->step(), 0);
}

TEST_F(ScrollForAmuletsTest, TheGlideOvershootsAndASecondPressTakesOverFromWhereTheStripIs) {
    const auto s = strip(12, 1100);
    scroller->buttonRight()->buttonClick()();
    // 300 ms is well inside the glide: the strip has left 0 and has not reached -480, which the
    // two bounds below confirm before the second press is tried.
    rt.advance(300);
    const double midway = s->x();
    EXPECT_LT(midway, 0);
    EXPECT_GT(midway, -480);
    // The second press counts on from the step the first one asked for, not from where the strip
    // is seen. It therefore aims at step 2 (-960) although -480 was not reached yet.
    scroller->buttonRight()->buttonClick()();
    EXPECT_EQ(s->x(), midway) << "the new glide starts where the strip stands";
    double farthest = 0;
    // The glide is sampled every 5 ms because the overshoot shows only on the way: the end
    // position alone would be -960 with or without it. The lowest x seen is kept, as the strip
    // moves towards negative values.
    for (int t = 0; t < 1100; t += 5) {
        rt.advance(5);
        farthest = std::min(farthest, s->x());
        EXPECT_EQ(s->x(), std::round(s->x())) << "whole pixels";
    }
    EXPECT_LT(farthest, -960) << "a slight overshoot";
    // After the overshoot the strip comes back to the exact offset, so the comparison needs no
    // tolerance.
    EXPECT_EQ(s->x(), -960);
    EXPECT_EQ(scroller->model()->step(), 2);
    EXPECT_FALSE(rightLive());
    EXPECT_TRUE(leftLive());
    // One step back from 2 is step 1, so the strip returns by 480 and not to the start.
    scroller->buttonLeft()->buttonClick()();
    glideOut();
    EXPECT_EQ(s->x(), -480);
}

TEST_F(ScrollForAmuletsTest, DisposingDuringAGlideStopsItAndLeavesOtherTweensRunning) {
    const auto s = strip(12, 1100);
    auto other = std::make_shared<platform::display::Quad>(10, 10);
    auto tween = std::make_shared<platform::display::Tween>(other, 2.0);
    // A tween of two seconds on an unrelated object shares the director's juggler. It shows that
    // disposing the scroller takes out the scroller's own glide and does not empty the juggler.
    tween->animate("x", 200);
    director.juggler().add(tween);
    scroller->scrollToStep(2);
    rt.advance(300);
    const double stopped = s->x();
    scroller->dispose();
    // 300 + 2500 ms is past the end of both movements: the other tween has had time to reach 200,
    // and the glide would have reached its target had it still been running.
    rt.advance(2500);
    EXPECT_EQ(s->x(), stopped);
    EXPECT_EQ(other->x(), 200);
}

TEST_F(AmuletStoreTest, ItOpensWithTheSpinnerAsksForShopOneAndBuildsAColumnPerPackage) {
    // open() leaves the catalogue request unanswered, so the checks up to answerCatalogue() see
    // the store in its waiting state, with a spinner and dead arrows.
    auto store = open();
    ASSERT_TRUE(store);
    EXPECT_EQ(AmuletStoreController::amuletStore(), store.get());
    EXPECT_EQ(store->clickAmuletId(), -1);
    const auto sent = sentTo("stores/1");
    // An assertion rather than an expectation, because the next lines index sent[0].
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(valueOf(fake->request(sent[0]).query, "platform"), "android");
    EXPECT_EQ(valueOf(fake->request(sent[0]).query, "shop_id"), "1");
    const auto view = store->storeView();
    ASSERT_TRUE(view->spinner());
    EXPECT_TRUE(view->spinner()->isPlaying());
    EXPECT_FALSE(store->scroller()->buttonLeft()->clicked());
    EXPECT_FALSE(store->scroller()->buttonRight()->clicked());
    // 1116 by 541, centred, 27 down.
    EXPECT_EQ(view->x(), (InterfaceVars::progectWidth() - 1116) / 2 + 8);
    // All the numbers are integers, so half of 183 is 91 and y comes to 91 + 8 + 27 = 126.
    EXPECT_EQ(view->y(), (724 - 541) / 2 + 8 + 27);

    Json list = regulars(4);
    list.push_back(offer(200, 0, 1, {{"items", Json::array()}}));  // a package without items
    answerCatalogue(list);
    EXPECT_FALSE(view->spinner());
    ASSERT_EQ(store->amuletsLib().size(), 5u);
    for (int i = 0; i < 4; ++i) {
        // The library is keyed by package id (100 and up), while columnOf() and the hooks take the
        // amulet's id (40 and up). Mixing the two finds nothing.
        const auto c = store->amuletsLib().at(100 + i);
        EXPECT_EQ(c->x(), 160 * i);
        EXPECT_EQ(c->item_id(), 40 + i);
        // The column holds the same package object as the catalogue, not a copy, which is why a
        // count changed through one is seen through the other.
        EXPECT_EQ(c->package(), MainServerVars::shop()->amulets()[i]) << "the catalogue's own record";
    }
    // A package without items still gets a column and a picture, but no state, so nothing on it
    // can be bought or worn.
    const auto empty = store->amuletsLib().at(200);
    EXPECT_FALSE(empty->hasItem());
    EXPECT_EQ(stateName(*empty), "none");
    EXPECT_TRUE(empty->picture());
    // -1 is also what clickAmuletId() reads when no amulet was asked for. It must not match a
    // column, not even the one without an item.
    EXPECT_EQ(store->columnOf(-1), nullptr);

    // A second opening returns the open store and does not scroll.
    EXPECT_EQ(open(Json{{"clickAmuletId", 43}}), store);
    EXPECT_FALSE(store->scroller()->model()->gliding());
}

TEST_F(AmuletStoreTest, OpenedWithAnAmuletItGlidesToItsStep) {
    struct Case {
        int amulet;
        int step;
    };
    // Index 9 asks for step 3, clamped to the last (2); 5 goes to 1, 2 to 0; 0 and an unknown id to 0.
    for (const auto& c : std::vector<Case>{{49, 2}, {45, 1}, {42, 0}, {0, 0}, {999, 0}}) {
        SCOPED_TRACE(c.amulet);
        auto store = openWith(regulars(12), Json{{"clickAmuletId", c.amulet}});
        // The requested amulet is used up once the columns are built and reads 0 from then on,
        // also when it was 999 and no column matched.
        EXPECT_EQ(store->clickAmuletId(), 0);
        rt.advance(1100);
        EXPECT_EQ(store->scroller()->model()->step(), c.step);
        const double x = store->scroller()->strip()->x();
        // The cap is 1920 - 956 = 964, so step 2 rests at 960 and the cap does not come into play
        // with twelve columns.
        EXPECT_EQ(x, -std::min(480.0 * c.step, 12 * 160 - 956.0));
        // Opening while a store is open returns that store, so each round has to close its own or
        // the next request would not be tried on a fresh one.
        store->close();
    }
}

TEST_F(AmuletStoreTest, HooksDoNothingWhileClosedOrBeforeTheCatalogueAndPatchTheColumnsAfter) {
    // Closed: the callers find no store.
    EXPECT_EQ(AmuletStoreController::amuletStore(), nullptr);

    auto store = open();
    // Sounds are compared with a count taken beforehand, since other actions may already have
    // played some.
    const auto sounds = switchSounds();
    // These calls come between opening and the catalogue's arrival, when there are no columns yet:
    // each must pass without a column or a package to work on.
    store->responseBuy(nullptr);
    store->updateActivation();
    store->timeIsOver(40);
    store->removeUsedAmulet(40);
    store->removeAmulet(40);
    EXPECT_EQ(switchSounds(), sounds + 1) << "responseBuy still plays its sound";
    EXPECT_TRUE(store->amuletsLib().empty());

    Json list = regulars(3);
    // A count of 1 in the catalogue is enough to make a regular amulet start as owned; the other
    // two have no copies and start as offers.
    list[0]["number_your_items"] = 1;
    answerCatalogue(list);
    EXPECT_EQ(stateName(*column(*store, 40)), "owned");
    EXPECT_EQ(stateName(*column(*store, 41)), "buy");

    // On a regular amulet this hook adds one copy: the count goes from 0 to 1, and the column
    // changes from the offer to the owned state.
    store->timeIsOver(41);  // an accepted gift
    EXPECT_EQ(stateName(*column(*store, 41)), "owned");
    EXPECT_EQ(MainServerVars::shop()->amulets()[1]->itemsNumber(), 1) << "the catalogue follows";
    store->timeIsOver(41);
    // The state is fetched again after each hook, because a rebuild replaces the state object and
    // an older pointer would show the previous one. The badge appears from the second copy on.
    ASSERT_TRUE(stateOf<AmuletStateOwned>(*store, 41)->countBadge());
    EXPECT_EQ(stateOf<AmuletStateOwned>(*store, 41)->countBadge()->counter(), 2);
    store->removeUsedAmulet(41);
    EXPECT_FALSE(stateOf<AmuletStateOwned>(*store, 41)->countBadge()) << "one copy: no badge";
    // The last copy goes, 1 to 0, so the column falls back to the offer and must also lose the
    // highlight that the owned state had put there.
    store->removeUsedAmulet(41);
    EXPECT_EQ(stateName(*column(*store, 41)), "buy");
    EXPECT_EQ(highlights(*column(*store, 41)), 0);
    // An amulet that has no column is ignored, so callers need not check first whether the store
    // shows it.
    store->timeIsOver(999);  // no such column
    store->removeUsedAmulet(999);

    // A second copy bought for money: the count and one sound.
    const auto bought = MainServerVars::shop()->amulets()[0];
    const auto before = switchSounds();
    // The package passed in is also remembered as buyAmulet(). Its count goes from 1 to 2, so the
    // column stays owned and gains its badge.
    store->responseBuy(bought);
    EXPECT_EQ(store->buyAmulet(), bought);
    EXPECT_EQ(stateOf<AmuletStateOwned>(*store, 40)->countBadge()->counter(), 2);
    EXPECT_EQ(switchSounds(), before + 1);
    // For silver: the package the confirmation remembered.
    store->buyAmulet(MainServerVars::shop()->amulets()[2]);
    // Called without a package, the hook falls back on buyAmulet(), so the confirmation has to set
    // that before the answer arrives.
    store->responseBuy();
    EXPECT_EQ(stateName(*column(*store, 42)), "owned");

    store->close();
    EXPECT_EQ(AmuletStoreController::amuletStore(), nullptr);
    // The local pointer keeps the closed store readable. Closing forgets the remembered package as
    // well as the columns, so a late answer finds nothing to apply itself to.
    EXPECT_EQ(store->buyAmulet(), nullptr);
    EXPECT_TRUE(store->amuletsLib().empty());
}

TEST_F(AmuletStoreTest, ACatalogueAfterClosingBuildsNothing) {
    auto store = open();
    store->close();
    // The answer reaches the shared catalogue whether or not the store is open; building columns
    // is the part that must stop once it has closed.
    answerCatalogue(regulars(3));
    EXPECT_EQ(MainServerVars::shop()->amulets().size(), 3u) << "the catalogue is still filled";
    EXPECT_TRUE(store->amuletsLib().empty());
    EXPECT_EQ(AmuletStoreController::amuletStore(), nullptr);
}

TEST_F(AmuletStoreTest, RemovingAColumnLeavesItsSlotAndGlidesToStepOneOrStaysAtZero) {
    auto store = openWith(regulars(12));
    const auto gone = column(*store, 43);
    // Amulet 43 is the fourth column, under package id 103, which is why the two lookups below use
    // different numbers.
    store->removeAmulet(43);
    EXPECT_EQ(store->amuletsLib().count(103), 0u);
    EXPECT_EQ(store->columnOf(43), nullptr);
    EXPECT_EQ(gone->parent(), nullptr);
    // Removal has two stages: the column leaves the library and the display at once, but its
    // disposal is posted. Code still running inside the column during the removal thus does not
    // lose it midway.
    rt.runPosted();
    EXPECT_TRUE(gone->disposed());
    // Positions come from the original index, so a gap stays at 3 * 160 and the fifth column is
    // still at 640.
    EXPECT_EQ(column(*store, 44)->x(), 4 * 160) << "the others keep their places";
    rt.advance(1100);
    EXPECT_EQ(store->scroller()->model()->step(), 1);
    store->close();

    // Four columns are 640 pixels wide and fit the window of 956, so the glide to step 1 is
    // clamped and the strip stays at 0.
    store = openWith(regulars(4));
    store->removeAmulet(40);
    rt.advance(1100);
    EXPECT_EQ(store->scroller()->model()->step(), 0);
    EXPECT_EQ(store->scroller()->strip()->x(), 0);
}

TEST_F(AmuletStoreTest, ClosingDuringTheGlideStopsItAndItsTimers) {
    auto store = openWith(regulars(12), Json{{"clickAmuletId", 49}});
    rt.advance(300);
    const auto strip = store->scroller()->strip();
    const double stopped = strip->x();
    // The tween is fetched before closing so that the juggler can afterwards be asked about this
    // very one. The strip is held for the same reason.
    const auto tween = store->scroller()->model()->glideTween();
    store->close();
    EXPECT_FALSE(director.juggler().contains(tween));
    rt.advance(2000);
    EXPECT_EQ(strip->x(), stopped);
}

TEST_F(AmuletStoreTest, EachPackageGetsTheStateOfItsTypeAndHoldings) {
    // Amulet 61 is put among the player's special amulets before the store opens, because the type
    // 2 cases are decided by that list.
    current()->resources()->special_amulets()->add(Json{{"id", 61}, {"type_amulet", 2}, {"timer_seconds", 7200}});
    struct Case {
        const char* name;
        Json offer;
        std::string state;
        int highlightLayers;
    };
    // The order of the questions depends on the type. For type 1 a held copy wins over the lock.
    // For type 2 the lock wins, and then the player's special list decides rather than
    // number_your_items: 61 with a count of 0 shows the timer, 62 with a count of 3 shows the
    // offer. Type 3 ignores the lock, and other types get no state.
    const std::vector<Case> cases = {
        {"regular owned", offer(1, 50, 1, {{"number_your_items", 1}}), "owned", 1},
        {"regular owned and locked", offer(2, 51, 1, {{"number_your_items", 2}, {"unavailable_by_chakra", kChakra}}), "owned", 1},
        {"regular locked", offer(3, 52, 1, {{"unavailable_by_chakra", kChakra}}), "locked", 0},
        {"regular", offer(4, 53, 1), "buy", 0},
        {"special locked, though held", offer(5, 61, 2, {{"unavailable_by_chakra", kChakra}}), "locked", 0},
        {"special held", offer(6, 61, 2, {{"number_your_items", 0}}), "timer", 0},
        {"special not held, though owned", offer(7, 62, 2, {{"number_your_items", 3}}), "timed buy", 0},
        {"good zelvo, locked", offer(8, 33, 3, {{"unavailable_by_chakra", kChakra}}), "good zelvo", 1},
        {"other type", offer(9, 70, 4), "none", 0},
        {"no type", offer(10, 71, -1), "none", 0},
    };
    Json list = Json::array();
    for (const auto& c : cases) list.push_back(c.offer);
    auto store = openWith(list);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        // The offers carry package ids 1 to 10 in the order of the table, so the key is the index
        // plus one. The amulet id would not do, as 61 appears twice.
        const auto c = store->amuletsLib().at(static_cast<int>(i) + 1);
        EXPECT_EQ(stateName(*c), cases[i].state);
        EXPECT_EQ(highlights(*c), cases[i].highlightLayers);
        // ownedState() is set for the good zelvo column as well as for owned ones, and those are
        // the columns with a highlight layer.
        EXPECT_EQ(c->ownedState() != nullptr, cases[i].highlightLayers == 1);
    }
    // Rebuilds keep exactly one highlight.
    const auto owned = store->amuletsLib().at(1);
    // Each call also counts one more copy, which takes the package from 1 to 4. The old highlight
    // must go with the old state, or three calls would leave four layers.
    for (int i = 0; i < 3; ++i) owned->UpdateByState();
    EXPECT_EQ(highlights(*owned), 1);
    rt.runPosted();
    EXPECT_EQ(owned->package()->itemsNumber(), 4);
}

TEST_F(AmuletStoreTest, BuyForSilverAsksForConfirmationOnlyAboveTheCost) {
    struct Case {
        int silver;
        Json extra;
        std::string opens;
    };
    // The silver must be more than the cost, not equal to it: at a price of 1000, 1000 is refused
    // and 1001 goes on to the confirmation. A discount replaces the price, so 900 is enough
    // against 800 but 800 is not. A discount of 0 counts as none, and 900 is measured against 1000
    // again.
    const std::vector<Case> cases = {
        {1000, Json::object(), "NOT_ENOUGTH_SILVER"},
        {1001, Json::object(), "CONFIRM_BY"},
        {900, {{"discount_price", 800}}, "CONFIRM_BY"},
        {800, {{"discount_price", 800}}, "NOT_ENOUGTH_SILVER"},
        {900, {{"discount_price", 0}}, "NOT_ENOUGTH_SILVER"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.silver) + " " + c.extra.dump());
        player(c.silver, 25);
        ASSERT_EQ(silver(), c.silver);
        auto store = openWith(Json::array({offer(1, 50, 1, c.extra)}));
        const auto state = stateOf<AmuletStateBuy>(*store, 50);
        ASSERT_TRUE(state);
        EXPECT_EQ(state->button()->label(), "BUY");
        // The key's presence is tested first because the table entry is const and a lookup cannot
        // add a missing key. A discount of 0 shows no badge, in line with its not changing the
        // cost.
        EXPECT_EQ(state->saleBadge() != nullptr, c.extra.contains("discount_price") && c.extra["discount_price"] != 0);
        // Earlier events are dropped so that the list below holds what the tap alone reports.
        events.clear();
        tapOn(director.stage(), *state->button());
        EXPECT_EQ(topKind(), c.opens);
        // The press is reported before or regardless of the check of the silver: the same event is
        // expected whether the confirmation or the refusal opens.
        EXPECT_EQ(events, (std::vector<std::string>{"store_popup buy {\"amulet\":\"Amulet 50\"}"}));
        EXPECT_TRUE(payments.empty());
        closePopups();
    }
}

TEST_F(AmuletStoreTest, BuyForMoneyStaysDisabledUntilThePaymentEnds) {
    // The three outcomes share one expectation: however the payment ends, including on hold, the
    // button must come back, or the player could not try again.
    for (const auto& outcome : {PaymentOutcome::granted(), PaymentOutcome::failed(), PaymentOutcome::onHold()}) {
        payments.clear();
        auto store = openWith(Json::array({offer(1, 50, 1, {{"currency", "USD"}, {"price", 1.99}})}));
        const auto state = stateOf<AmuletStateBuy>(*store, 50);
        ASSERT_TRUE(state);
        tapOn(director.stage(), *state->button());
        // The payment is recorded and left running, so the disabled state can be examined for as
        // long as the test needs.
        ASSERT_EQ(payments.size(), 1u);
        EXPECT_EQ(payments[0]->package, MainServerVars::shop()->amulets()[0]);
        EXPECT_TRUE(std::dynamic_pointer_cast<AmuletItemResponder>(payments[0]->responder));
        EXPECT_FALSE(state->button()->isEnabled());
        EXPECT_EQ(state->button()->alpha(), 0.8);
        tapOn(director.stage(), *state->button());
        EXPECT_EQ(payments.size(), 1u) << "no second payment while one runs";
        auto responder = std::dynamic_pointer_cast<AmuletItemResponder>(payments[0]->responder);
        // The payment's end is played by calling the responder's callback by hand. That callback
        // is the link from the payment back to the button.
        responder->onFinishPayment()(outcome);
        EXPECT_TRUE(state->button()->isEnabled());
        EXPECT_EQ(state->button()->alpha(), 1);
        // The store is still the top popup, so the outcome delivered to the column opened nothing
        // over it.
        EXPECT_EQ(topKind(), "STORES");
        closePopups();
    }
    // An outcome after the state was rebuilt touches nothing of it.
    auto store = openWith(Json::array({offer(1, 50, 1, {{"currency", "USD"}})}));
    const auto state = stateOf<AmuletStateBuy>(*store, 50);
    tapOn(director.stage(), *state->button());
    // The added copy turns the column into an owned one while the payment is still running, so the
    // state that started the payment is no longer the one shown.
    store->timeIsOver(50);
    std::dynamic_pointer_cast<AmuletItemResponder>(payments.back()->responder)->onFinishPayment()(PaymentOutcome::failed());
    // The old state may have dropped its button or kept it disabled; both are accepted. What must
    // not happen is that the late outcome enables a button that is no longer in use.
    EXPECT_FALSE(state->button() && state->button()->isEnabled());
}

TEST_F(AmuletStoreTest, TimedBuyLabelsTellTheBoughtTime) {
    struct Case {
        int seconds;
        const char* label;
    };
    // Whole units are used and the rest is dropped: 86400 / 3600 = 24 hours, 172800 / 3600 = 48,
    // 1800 / 60 = 30 minutes, while 90 seconds make 1 minute. Two days stay in hours, and zero
    // still gives a complete label.
    const std::vector<Case> cases = {{86400, "BUY\nfor 24 hours"}, {172800, "BUY\nfor 48 hours"}, {1800, "BUY\nfor 30 min"},
                                     {90, "BUY\nfor 1 min"},        {0, "BUY\nfor 0 min"}};
    Json list = Json::array();
    // The amulet ids run from 60 upwards, one per case, so that each column can be found again by
    // its amulet. None of them is held, which is what leads to the timed offer.
    for (std::size_t i = 0; i < cases.size(); ++i)
        list.push_back(offer(static_cast<int>(i) + 1, 60 + static_cast<int>(i), 2, Json::object(), {{"limited_time", cases[i].seconds}}));
    auto store = openWith(list);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const auto state = stateOf<AmuletWithTimerBuy>(*store, 60 + static_cast<int>(i));
        ASSERT_TRUE(state);
        EXPECT_EQ(state->button()->label(), cases[i].label);
    }
}

TEST_F(AmuletStoreTest, CountdownsShowTheirFirstTextASecondAfterTheyAreBuilt) {
    struct Case {
        double seconds;
        const char* after;
    };
    // The first tick comes after one second and the units round up: 7199 seconds read as 2 hr,
    // 3599 as 60 min. Below a minute the seconds are shown as they are, so 60 becomes 59.
    for (const auto& c : std::vector<Case>{{7200, "2 hr left"}, {3600, "60 min left"}, {60, "59 sec left"}}) {
        SCOPED_TRACE(c.seconds);
        current()->resources()->special_amulets()->add(Json{{"id", 61}, {"type_amulet", 2}, {"timer_seconds", c.seconds}});
        auto store = openWith(Json::array({offer(1, 61, 2)}));
        const auto state = stateOf<AmuletWithTimer>(*store, 61);
        ASSERT_TRUE(state);
        // The field stays empty until the first tick; the text is not filled in while the column
        // is built.
        EXPECT_EQ(state->timerText()->text(), "");
        rt.advance(1000);
        EXPECT_EQ(state->timerText()->text(), c.after);
        closePopups();
        // The list's own expiry ends each case.
        rt.advance(static_cast<std::int64_t>(c.seconds) * 1000);
        rt.runPosted();
    }
}

TEST_F(AmuletStoreTest, TheSpecialAmuletsExpiryRebuildsItsColumnIntoTheOffer) {
    current()->resources()->special_amulets()->add(Json{{"id", 61}, {"type_amulet", 2}, {"timer_seconds", 5}});
    auto store = openWith(Json::array({offer(1, 61, 2)}));
    EXPECT_EQ(stateName(*column(*store, 61)), "timer");
    rt.advance(5000);
    // Work posted by the expiry is run before the column is looked at. The amulet is then no
    // longer held, so the type 2 rule chooses the offer instead of the timer.
    rt.runPosted();
    EXPECT_EQ(stateName(*column(*store, 61)), "timed buy");
}

TEST_F(AmuletStoreTest, TheWornMarkFollowsTheLiveEventNotThePress) {
    Json list = regulars(3);
    // All three amulets are owned, so each column has a mark that could be on, and the count of
    // selected columns further down means something.
    for (auto& p : list) p["number_your_items"] = 1;
    // The amulet is put on before the store opens, so the first column must show its mark from the
    // start and not because of an event.
    wear(40);
    auto store = openWith(list);
    const auto first = stateOf<AmuletStateOwned>(*store, 40);
    const auto second = stateOf<AmuletStateOwned>(*store, 41);
    ASSERT_TRUE(first && second);
    EXPECT_TRUE(first->markOn()->visible());
    EXPECT_TRUE(first->selectedText()->visible());
    EXPECT_TRUE(first->highlight()->visible());
    EXPECT_FALSE(second->markOn()->visible());
    EXPECT_TRUE(second->markOff()->visible());
    EXPECT_EQ(second->selectedText()->text(), "Selected");

    const auto sounds = switchSounds();
    fake->failAll();
    rt.runPosted();
    second->markOff()->buttonClick()();
    const auto sent = sentTo("amulets/activate/41");
    EXPECT_EQ(sent.size(), 1u);
    EXPECT_TRUE(second->markOff()->visible()) << "nothing changes on the press";
    // A successful answer to the activation leaves the marks alone. The change comes with the live
    // event, so the store follows one source for what is worn.
    fake->answer(sent.back(), 200, R"({"data": {"id": 41, "type_amulet": 1}})");
    rt.runPosted();
    EXPECT_FALSE(second->markOn()->visible()) << "the answer does not change the worn amulet";

    // The event needs this player's id and a type 1 amulet to take effect. Both columns react to
    // it: 41 turns on and 40 turns off.
    ChangeAmuletResponse().parseResponse(Json{{"user_id", current()->id()}, {"amulet", {{"id", 41}, {"type_amulet", 1}}}});
    // Going through the whole library checks that exactly one column is selected, which looking at
    // two columns would not prove. Columns without an owned state count as 0.
    int selected = 0;
    for (const auto& [id, c] : store->amuletsLib())
        selected += c->ownedState() && c->ownedState()->selectedText()->visible();
    EXPECT_EQ(selected, 1);
    EXPECT_TRUE(second->markOn()->visible());
    EXPECT_FALSE(first->markOn()->visible());
    EXPECT_EQ(switchSounds(), sounds + 1) << "only the mark that turned on";

    // Switching off: the deactivation's answer takes the amulet off, without a sound.
    second->markOn()->buttonClick()();
    const auto off = sentTo("amulets/deactivate/41");
    ASSERT_EQ(off.size(), 1u);
    fake->answer(off.back(), 200, R"({"data": {}})");
    rt.runPosted();
    EXPECT_FALSE(second->markOn()->visible());
    EXPECT_EQ(switchSounds(), sounds + 1);

    // A special amulet's event wears nothing; another player's changes nothing here.
    ChangeAmuletResponse().parseResponse(Json{{"user_id", current()->id()}, {"amulet", {{"id", 40}, {"type_amulet", 2}}}});
    ChangeAmuletResponse().parseResponse(Json{{"user_id", current()->id() + 1}, {"amulet", {{"id", 40}, {"type_amulet", 1}}}});
    // An event without an amulet must also be taken without wearing anything.
    ChangeAmuletResponse().parseResponse(Json{{"user_id", current()->id()}});
    EXPECT_FALSE(first->markOn()->visible());
}

TEST_F(AmuletStoreTest, SendToFriendOpensTheSendPopupWithTheAmulet) {
    Json list = Json::array({offer(1, 50, 1, {{"number_your_items", 2}})});
    auto store = openWith(list);
    const auto state = stateOf<AmuletStateOwned>(*store, 50);
    ASSERT_TRUE(state && state->sendButton());
    // Cleared after opening, so that the comparison sees the send event by itself.
    events.clear();
    state->sendButton()->buttonClick()();
    EXPECT_EQ(topKind(), "GIFT_SEND_AMULET");
    EXPECT_EQ(events, (std::vector<std::string>{"store_popup sendafriend {\"amulet\":\"Amulet 50\"}"}));
    closePopups();

    // The popups were closed, the store with them, so the silver button is tried on a newly opened
    // one.
    store = openWith(list);
    events.clear();
    tapOn(director.stage(), *store->storeView()->getSilverButton());
    EXPECT_EQ(topKind(), "SILVER_STORES");
    EXPECT_EQ(events, (std::vector<std::string>{"store_popup buy_silver {}"}));
}

TEST_F(AmuletStoreTest, TheGoodZelvoColumnCountsDownToExpiredAndLeavesTheStore) {
    // No good-zelvo amulet held: an hour.
    auto store = openWith(Json::array({offer(1, 40, 1), offer(2, 33, 3)}));
    auto state = stateOf<AmuletStateGoodZelvo>(*store, 33);
    ASSERT_TRUE(state);
    EXPECT_FALSE(state->sendButton());
    EXPECT_FALSE(state->countBadge());
    EXPECT_EQ(state->timerText()->text(), "");
    rt.advance(1000);
    EXPECT_EQ(state->timerText()->text(), "60 min left");
    // 1000 + 3598000 ms make 3599 seconds of the 3600, the last moment at which the column still
    // exists.
    rt.advance(3598'000);
    EXPECT_EQ(state->timerText()->text(), "1 sec left");
    // The column and its text are held before the last tick, because that tick writes "Expired"
    // and removes the column at once. Looking them up afterwards would find nothing.
    const auto gone = column(*store, 33);
    const auto text = state->timerText();
    rt.advance(1000);
    EXPECT_EQ(text->text(), "Expired");
    EXPECT_EQ(store->columnOf(33), nullptr);
    EXPECT_EQ(store->amuletsLib().size(), 1u);
    // As with other removals, the column is out of the store immediately and is disposed, together
    // with its state, when the posted work runs.
    rt.runPosted();
    EXPECT_TRUE(gone->disposed());
    EXPECT_TRUE(state->disposed());
    store->close();

    // One that has already run out: gone a second after opening.
    // (held without a timer: no time left, and no expiry of its own that would take it off)
    current()->resources()->good_zelvo_amulet(amuletVO(33, 3));
    store = openWith(Json::array({offer(2, 33, 3)}));
    ASSERT_TRUE(store->columnOf(33));
    // The column is built even with no time left: the check belongs to the tick, so the removal
    // comes with the first one.
    rt.advance(1000);
    EXPECT_EQ(store->columnOf(33), nullptr);
    // Leaves the player without a good zelvo amulet, as the test found it.
    current()->resources()->good_zelvo_amulet(nullptr);
}

// The store, writing down the bubble calls its columns and its strip make.
class RecordingAmuletStore : public AmuletStoreController {
public:
    std::vector<std::pair<std::shared_ptr<StorePackage>, platform::display::Point>> bubbles;
    // Counts the requests to close a bubble, including those made while none is open.
    int clears = 0;
    void createPopup(const std::shared_ptr<StorePackage>& package, const platform::display::Point& point) override {
        bubbles.emplace_back(package, point);
    }
    void clearPopUp() override { ++clears; }
};

TEST_F(AmuletStoreTest, ALockedColumnAsksForTheBubbleAtItsMiddleAndEveryGlideClosesIt) {
    Json list = regulars(6);
    list.push_back(offer(7, 52, 1, {{"unavailable_by_chakra", kChakra}}));
    // The subclass is created directly, as the ordinary opening would make the plain store. The
    // catalogue is then answered by hand.
    auto store = screen->popupWindows()->createPopub<RecordingAmuletStore>();
    ASSERT_TRUE(store);
    answerCatalogue(list);
    store->scroller()->scrollToStep(1);
    // The bubble is closed when the scroll is asked for, before the strip has moved, and a scroll
    // from code counts just like a press of an arrow.
    EXPECT_EQ(store->clears, 1);
    // The glide has to end first: the bubble's place is worked out from where the column stands
    // when it is tapped.
    rt.advance(1100);
    const auto state = stateOf<AmuletStateLocked>(*store, 52);
    ASSERT_TRUE(state);
    tapOn(director.stage(), *state->cover());
    ASSERT_EQ(store->bubbles.size(), 1u);
    EXPECT_EQ(store->bubbles[0].first, MainServerVars::shop()->amulets()[6]);
    // The seventh column, 164 pixels moved left: 72 + 960 - 164 in the strip's window at 155.
    const auto origin = store->view()->globalToLocal(column(*store, 52)->localToGlobal({0, 0}));
    // 80 is half a column of 160, so the bubble is asked for at 868 + 80 = 948 across and 155 +
    // 150 = 305 down.
    EXPECT_EQ(store->bubbles[0].second.x, origin.x + 80);
    EXPECT_EQ(store->bubbles[0].second.y, origin.y + 150);
    EXPECT_EQ(origin.x, 72 + 960 - 164);
    EXPECT_EQ(origin.y, 155);
    store->scroller()->buttonLeft()->buttonClick()();
    EXPECT_EQ(store->clears, 2);
}

TEST_F(AmuletStoreTest, ALockedColumnOffersNoButtonAndTakesTheTapOnItsCover) {
    // A discount is given along with the lock: the sale badge is shown on a locked column too,
    // although it cannot be bought.
    auto store = openWith(Json::array({offer(1, 52, 1, {{"unavailable_by_chakra", kChakra}, {"discount_price", 800}})}));
    const auto state = stateOf<AmuletStateLocked>(*store, 52);
    ASSERT_TRUE(state && state->cover() && state->lock() && state->saleBadge());
    EXPECT_EQ(state->cover()->alpha(), 0.4);
    // The cover is as wide as the column, so a tap anywhere across it lands on the cover and not
    // on what lies beneath.
    EXPECT_EQ(state->cover()->width(), 160);
    EXPECT_EQ(state->lock()->x(), 61);
    tapOn(director.stage(), *state->cover());
    EXPECT_EQ(topKind(), "STORES") << "the bubble is drawn by the store; nothing opens";
}

// Names and descriptions of 10,000 characters: every column's fields are cut to their boxes
// (the shrinking fonts to what fits at half their size) and draw pictures of their boxes.
TEST_F(AmuletStoreTest, NamesAndDescriptionsOf10000CharactersAreCutToTheirBoxes) {
    const std::string text = longText(10000);
    Json list = Json::array();
    list.push_back(offer(100, 40, 1, {{"name", text}, {"description", text}}));
    // The second text is one word of 10000 wide letters with no space to break at, so wrapping at
    // spaces cannot help and the cut itself has to keep it inside the box.
    list.push_back(offer(101, 41, 1, {{"name", std::string(10000, 'W')}, {"description", std::string(10000, 'W')}}));
    auto store = openWith(list);
    ASSERT_TRUE(store);
    for (int amulet : {40, 41}) {
        const auto c = column(*store, amulet);
        ASSERT_TRUE(c) << amulet;
        expectTextsBounded(*c, "column " + std::to_string(amulet), 1000);
    }
}

// A catalogue of 600 packages: the columns near the strip's window are built, the others not; a
// hook for an amulet whose column is not built changes its package's count, which its column
// shows once the strip has glided there; the columns left behind are freed.
TEST_F(AmuletStoreTest, ALongCatalogueBuildsOnlyTheColumnsNearTheWindow) {
    auto store = openWith(regulars(600));
    // A window of 956 touches at most 7 columns of 160. With twelve more on either side that makes
    // 31, so 40 is a loose limit that still rules out building the whole catalogue.
    EXPECT_GT(store->amuletsLib().size(), 5u);
    EXPECT_LT(store->amuletsLib().size(), 40u) << "the window and twelve columns either side";
    const auto first = store->columnOf(40);
    ASSERT_TRUE(first);
    // Amulet 540 is at index 500, 80000 pixels along the strip.
    EXPECT_FALSE(store->columnOf(540)) << "far right: not built";

    // There is no column to rebuild, so the copy goes into the package alone. The column reads the
    // count from there when it is built later.
    store->timeIsOver(540);
    EXPECT_EQ(MainServerVars::shop()->amulets()[500]->itemsNumber(), 1) << "the package counts the copy";
    // Index 500 asks for step 166, which puts the strip at 166 * 480 = 79680, so the column stands
    // 320 pixels inside the window.
    store->scrollToAmulet(540);
    rt.advance(1100);
    // Two frames are run so that the strip has built the columns around its new place before they
    // are looked up.
    frames(2);
    const auto far = store->columnOf(540);
    ASSERT_TRUE(far) << "built once the strip stands there";
    EXPECT_EQ(far->x(), 500 * 160.0);
    EXPECT_TRUE(far->ownedState()) << "its one copy shows as owned";
    EXPECT_FALSE(store->columnOf(40));
    // The first column has already left the library, but like a removed one it is disposed by
    // posted work, which has to run before the check.
    rt.runPosted();
    EXPECT_TRUE(first->disposed()) << "the columns left behind are freed";
    store->close();
}

}  // namespace
}  // namespace zelvo::test
