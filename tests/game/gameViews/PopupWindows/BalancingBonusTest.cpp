// The balancing bonus window on the virtual clock: the chakra ceremony and its end, the free spins
// it announces, Collect ending the spin, the keys it holds back, and buying the spins offer
// through a stand-in payment road.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "game/gameViews/GeneratedArt.h"
#include "game/gameViews/SlotFixture.h"
#include "game/ui/components/buttons/LabelShadows.h"
#include "gameViews/PopupWindows/BalancingBonus/BalancingBonusController.h"
#include "gameViews/PopupWindows/BalancingBonus/BalancingBonusInfoBlock.h"
#include "gameViews/PopupWindows/BalancingBonus/BalancingChakra.h"
#include "gameViews/PopupWindows/BalancingBonus/BalancingChakras.h"
#include "gameViews/PopupWindows/shops/BuyCongratulationSpinsController.h"
#include "ui/components/buttons/BigPinkButtonWithTwoRows.h"
#include "ui/components/buttons/cButton.h"
#include "ui/components/images/ExternalResourceImage.h"
#include "utils/DebugTrace.h"
#include "utils/baseComponents/KeyboardController.h"
#include "utils/globals/FreeSpinButton.h"
#include "utils/globals/GlobalChackra.h"
#include "utils/globals/StorePackage.h"
#include "utils/payments/IPaymentProcessor.h"
#include "utils/payments/IPaymentResponder.h"
#include "utils/payments/PaymentsProcessor.h"
#include "utils/sound/EmbdedSounds.h"
#include "utils/sound/SoundElement.h"

namespace zelvo::test {
namespace {

// A payment road that records each purchase and lets the test end it.
class FakeProcessor : public IPaymentProcessor {
public:
    // Empty until make() has run, as startedAt is -1 until then, so a test can tell a road that
    // was merely created from one on which a payment has started.
    std::shared_ptr<StorePackage> package;
    std::shared_ptr<IPaymentResponder> responder;
    std::int64_t startedAt = -1;
    const std::string& id() const override { return id_; }
    const std::shared_ptr<StorePackage>& storePackage() const override { return package; }
    // Nothing is answered here. The purchase stays open until a test calls onSuccess, onFail or
    // onDeferred on the kept responder, so the test chooses both the outcome and its moment.
    void make(std::shared_ptr<StorePackage> p, std::shared_ptr<IPaymentResponder> r) override {
        package = std::move(p);
        responder = std::move(r);
        // Taken from the virtual clock, the same one the tests read with rt.nowMs(), so
        // subtracting the click time gives the exact delay.
        startedAt = platform::core::Runtime::current()->nowMs();
    }

private:
    std::string id_;
};

// Builds a spins offer with a single item. Its count is what a successful purchase adds to the
// player's spins (10 takes 5 to 15), and its description is what the buy button's label is made
// from.
platform::json::Json offer(int id, int count, const std::string& description) {
    return {{"id", id}, {"price", 0.99}, {"items", {{{"id", 601}, {"count", count}, {"description", description}}}}};
}

class BalancingBonusTest : public SlotFixture {
protected:
    // The shipped pictures, so that Collect shows its labels.
    static void SetUpTestSuite() { loadGeneratedArt(); }

    std::shared_ptr<RecordingBarrel> barrel = std::make_shared<RecordingBarrel>();
    // One entry for each road the payment code has asked for, oldest first. An empty list
    // therefore means that no payment has started, and back() is the latest purchase.
    std::vector<std::shared_ptr<FakeProcessor>> payments;
    std::vector<std::string> events;
    void SetUp() override {
        SlotFixture::SetUp();
        screen->barrel_ = barrel;
        build();
        countStops();
        // Eight definitions with none opened are the default. A test that needs another ladder
        // calls chakraLadder() again before open().
        chakraLadder(8, {});
        // The road is a factory: each request makes a new FakeProcessor and keeps a second
        // reference to it in payments. The lambda captures this fixture, so TearDown has to take
        // it out again.
        PaymentsProcessor::getInstance().substituteRoad([this] {
            payments.push_back(std::make_shared<FakeProcessor>());
            return payments.back();
        });
        // Keeps the two popup event families and drops other trace lines. The prefix "app event "
        // is 10 characters long, so "app event balancing_popup close {...}" becomes
        // "balancing_popup close". If a line has no " {", the length passed to substr is still
        // huge and the rest of the line is kept.
        DebugTrace::sink([this](const std::string& line) {
            for (const char* name : {"app event balancing_popup ", "app event bankrot_popup "})
                if (line.rfind(name, 0) == 0) events.push_back(line.substr(10, line.find(" {") - 10));
        });
    }
    void TearDown() override {
        // The sink goes first because it writes into this fixture: whatever closePopups() traces
        // afterwards must no longer reach events.
        DebugTrace::sink(nullptr);
        PaymentsProcessor::getInstance().substituteRoad(nullptr);
        closePopups();
        // The chakra lists and the offer are static state that outlives the test, so they are
        // unset here; otherwise the next test would start with this one's ladder and offer.
        MainServerVars::user().allChackras(std::nullopt);
        MainServerVars::user().chackras(std::nullopt);
        MainServerVars::free_spin_button(nullptr);
        SlotFixture::TearDown();
    }

    // `count` chakra definitions with ids 1.., of which `opened` are the player's.
    static void chakraLadder(int count, const std::vector<int>& opened) {
        // Ids run from 1 to count, so an opened id outside that range is ignored. chakraLadder(8,
        // {2, 5}) gives eight definitions and two owned ones, and both lists point to the same
        // chakra objects.
        Player::ChakraList all, mine;
        for (int id = 1; id <= count; ++id) {
            auto chakra = std::make_shared<GlobalChackra>(
                Json{{"id", id}, {"iconImage", "http://127.0.0.1:9/res/chakras/chakra_" + std::to_string(id) + "_icon.png"}});
            all.push_back(chakra);
            if (std::find(opened.begin(), opened.end(), id) != opened.end()) mine.push_back(chakra);
        }
        MainServerVars::user().allChackras(all);
        MainServerVars::user().chackras(mine);
    }

    // Spins to an answer with the bonuses and the offer; the drums stand and the window opens.
    std::shared_ptr<BalancingBonusController> open(int balance, int bankrupt, Json spinsOffer = nullptr) {
        Answer answer;
        answer.balance = balance;
        answer.bankrupt = bankrupt;
        // The answer's total is the sum of both bonuses, so open(5, 0) on a player without spins
        // leaves 5 to show after Collect.
        answer.spins = balance + bankrupt;
        answer.offer = std::move(spinsOffer);
        // The order matters: lastSpin() is the request that startRotation() has just sent, so it
        // can be answered only afterwards. burrelStoped() then reports the drums at rest by hand,
        // because the recording barrel does not have to turn.
        screen->startRotation(1);
        answerSpin(lastSpin(), answer);
        model()->burrelStoped();
        return window();
    }
    // Looks the window up by its popup kind on every call. Null means that it is not open, which
    // is how the tests see that Collect has removed it.
    std::shared_ptr<BalancingBonusController> window() const {
        return std::dynamic_pointer_cast<BalancingBonusController>(
            screen->popupWindows()->checkExist(PopupWindowsController::BALANCING_BONUS));
    }
    void waitForButtons(const BalancingBonusController& w) {
        // The limit of 4000 ms leaves room past the 2900 ms ceremony and keeps a window that never
        // gets ready from hanging the test. The assertion below returns from this helper alone;
        // the calling test goes on.
        for (int i = 0; i < 4000 && !w.waiting(); ++i) ms(1);
        ASSERT_TRUE(w.waiting());
    }
};

TEST_F(BalancingBonusTest, TheChakrasFlashAtTheirTicksAndTheCeremonyEndsAt2900) {
    struct Case {
        int chakras;
        std::vector<std::int64_t> flashes;  // ms after opening
    };
    // The ticks belong to places in the ladder. Three chakras use the first three, and of ten
    // chakras the last two do not flash, so that case expects eight times as well.
    const std::vector<std::int64_t> all{200, 500, 900, 1100, 1400, 1600, 1800, 2200};
    for (const Case& c : std::vector<Case>{{10, all}, {8, all}, {3, {200, 500, 900}}, {0, {}}}) {
        SCOPED_TRACE(c.chakras);
        chakraLadder(c.chakras, {});
        const auto w = open(5, 0);
        ASSERT_TRUE(w);
        const std::int64_t start = rt.nowMs();
        const auto& icons = w->chakras()->chakras();
        ASSERT_EQ(icons.size(), static_cast<std::size_t>(c.chakras));
        // Holds the first moment each icon was seen visible, by its index. The map is sorted by
        // key, so the times copied from it come out in ladder order and can be compared with the
        // expected list directly.
        std::map<std::size_t, std::int64_t> flashed;
        std::int64_t endedAt = -1;
        // Runs 300 ms past the expected end in steps of 1 ms, so a late flash or a late end shows
        // up with its real time instead of being missed.
        while (rt.nowMs() - start < 3200) {
            ms(1);
            for (std::size_t i = 0; i < icons.size(); ++i)
                if (icons[i]->visible() && !flashed.count(i)) flashed[i] = rt.nowMs() - start;
            if (w->waiting() && endedAt < 0) endedAt = rt.nowMs() - start;
        }
        std::vector<std::int64_t> times;
        for (const auto& [i, at] : flashed) times.push_back(at);
        EXPECT_EQ(times, c.flashes);
        // The end does not depend on the number of chakras: even the empty ladder waits 2900 ms. A
        // value of -1 would mean that the buttons did not come at all.
        EXPECT_EQ(endedAt, 2900);
        // The column stands from y 460 upwards, 40 pixels apart, at x 448.
        for (std::size_t i = 0; i < icons.size(); ++i) {
            EXPECT_EQ(icons[i]->x(), 448);
            EXPECT_EQ(icons[i]->y(), 460.0 - 40.0 * static_cast<double>(i));
        }
        // Ends the spin of this case; the next open() has to start a rotation of its own.
        w->onCollect();
        EXPECT_FALSE(window());
    }
}

TEST_F(BalancingBonusTest, AFlashShrinksAndFadesIntoItsCentreOverThirtyFrames) {
    const auto w = open(5, 0);
    const auto icon = w->chakras()->chakras().front();
    while (!icon->visible()) ms(1);
    EXPECT_EQ(icon->side(), 40);
    EXPECT_EQ(icon->alpha(), 1);
    for (int frame = 1; frame <= 30; ++frame) {
        frames(1);
        // Falls evenly from 1 to 0. After frame 15 it is 0.5: the side is 20, the alpha 0.5 and
        // the picture stands at -10, -10. Moving the picture by half its side keeps it centred
        // while it shrinks.
        const double k = (30.0 - frame) / 30.0;
        EXPECT_NEAR(icon->side(), 40 * k, 1e-9) << frame;
        EXPECT_NEAR(icon->alpha(), k, 1e-9) << frame;
        EXPECT_NEAR(icon->picture()->x(), -20 * k, 1e-9) << frame;
        EXPECT_NEAR(icon->picture()->y(), -20 * k, 1e-9) << frame;
    }
    EXPECT_FALSE(icon->flashing());
    frames(3);
    EXPECT_EQ(icon->alpha(), 0);  // the updates have stopped
}

TEST_F(BalancingBonusTest, AtTheEndTheOpenedChakrasStandLitAndTheButtonsShow) {
    chakraLadder(8, {2, 5});
    const auto w = open(5, 0, offer(501, 10, "10 free spins"));
    ASSERT_TRUE(w && w->buyButton());
    // Before the end nothing shows to press; a press where Collect stands does nothing.
    ms(2800);
    EXPECT_FALSE(w->collectButton()->visible());
    EXPECT_FALSE(w->buyButton()->visible());
    EXPECT_FALSE(w->infoBlock()->visible());
    tapOn(director.stage(), *w->collectButton());
    w->onCollect();
    // Neither call may take effect before the window is waiting. A purchase that got through would
    // disable the button, which is what the isEnabled() check below would catch.
    w->onBuy();
    EXPECT_EQ(window(), w);
    EXPECT_TRUE(w->buyButton()->isEnabled());
    waitForButtons(*w);
    EXPECT_TRUE(w->collectButton()->visible());
    EXPECT_TRUE(w->buyButton()->visible());
    EXPECT_TRUE(w->infoBlock()->visible());
    expectLabelShadows(*w->collectButton(), LabelKind::Gold);
    std::vector<std::int32_t> lit;
    for (const auto& icon : w->chakras()->chakras()) {
        // A frame passes before each icon is looked at, so one that is still fading would have
        // lost some alpha and size. An icon that stands lit keeps alpha 1 and side 40.
        frames(1);
        if (icon->visible() && icon->alpha() == 1 && icon->side() == 40) lit.push_back(icon->id());
    }
    EXPECT_EQ(lit, (std::vector<std::int32_t>{2, 5}));
    EXPECT_EQ(w->collectButton()->x(), 453);
    EXPECT_EQ(w->collectButton()->y(), 580);
    EXPECT_EQ(w->buyButton()->x(), 238);
    EXPECT_EQ(w->infoBlock()->x(), 438);
    EXPECT_EQ(w->infoBlock()->y(), 500);
}

TEST_F(BalancingBonusTest, TheFreeSpinsAreBothBonusesWithTheTextsCentredOnTheBlock) {
    for (auto [balance, bankrupt] : std::vector<std::pair<int, int>>{{5, 0}, {0, 7}, {3, 4}}) {
        const auto w = open(balance, bankrupt);
        const auto& info = *w->infoBlock();
        EXPECT_EQ(info.first()->text(), "You've got");
        EXPECT_EQ(info.number()->text(), std::to_string(balance + bankrupt));
        EXPECT_EQ(info.last()->text(), "free spins");
        const double w1 = info.first()->textBounds().width, w2 = info.number()->textBounds().width,
                     w3 = info.last()->textBounds().width;
        // Half of the three widths plus 10. With widths 100, 20 and 80 it is 105, so the texts
        // start at -105, 5 and 35, which leaves 10 pixels between neighbours.
        const double h = (w1 + w2 + w3 + 10) / 2;
        EXPECT_DOUBLE_EQ(info.first()->x(), -h);
        EXPECT_DOUBLE_EQ(info.number()->x(), w1 - h + 10);
        EXPECT_DOUBLE_EQ(info.last()->x(), w1 + w2 - h + 20);
        EXPECT_EQ(info.first()->y(), 15);
        EXPECT_EQ(info.number()->y(), -4);
        // onCollect() does nothing until the ceremony is over, so without this wait the window
        // would still stand when the next pair opens its own.
        waitForButtons(*w);
        w->onCollect();
    }
}

TEST_F(BalancingBonusTest, TheAnalyticsNameFollowsTheBonuses) {
    struct Case {
        int balance, bankrupt;
        const char* name;
    };
    // "bankrot_popup" is used when the bankrupt bonus stands alone. As soon as there is a balance
    // bonus too, as with 3 and 4, the name is "balancing_popup".
    for (const Case& c : {Case{5, 0, "balancing_popup"}, Case{0, 5, "bankrot_popup"}, Case{3, 4, "balancing_popup"}}) {
        events.clear();
        const auto w = open(c.balance, c.bankrupt, offer(501, 10, "10 free spins"));
        waitForButtons(*w);
        w->onBuy();
        w->onCollect();
        EXPECT_EQ(events, (std::vector<std::string>{std::string(c.name) + " buyfreespins", std::string(c.name) + " close"}))
            << c.balance << " " << c.bankrupt;
        // The payment comes 2000 ms after the click even though the window is gone, so it is run
        // out here and cannot start in the middle of the next case.
        ms(2000);  // the payment starts; nobody ends it
    }
}

TEST_F(BalancingBonusTest, CollectLiftsTheMusicSilenceAndEndsTheWholeSpinWithoutAClose) {
    app.embdedSound()->registerSounds();
    current()->settings()->is_music(true);
    const auto music = app.embdedSound()->sounds().at(EmbdedSounds::ZELVO_CUE);
    const auto w = open(5, 0);
    // A silence value of 0 mutes the music and 1 lets it play. The window has to set it back
    // whichever way it goes away.
    EXPECT_EQ(music->silenceValue(), 0) << "silenced";
    int closes = 0;
    // Collect takes the window away without dispatching CLOSE, so code that listens for CLOSE
    // hears nothing of it. The counter holds that rule.
    w->addEventListener(ProtoPopupController::CLOSE, [&] { ++closes; });
    waitForButtons(*w);
    EXPECT_EQ(model()->gameState(), "play_win");
    // The spin is still held in "play_win" behind the window, and the drums have not yet been told
    // to present anything.
    EXPECT_EQ(std::count(barrel->calls.begin(), barrel->calls.end(), "present"), 0);
    press(director.stage(), *w->collectButton(), [this] { return !window(); });
    EXPECT_FALSE(window());
    EXPECT_EQ(music->silenceValue(), 1) << "not silenced";
    EXPECT_EQ(closes, 0);
    EXPECT_EQ(model()->gameState(), "stop");
    // Counted since countStops() in SetUp: Collect ends the spin once, not a second time for the
    // closing window.
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(shownSpins(), 5);
    EXPECT_FALSE(KeyboardController::sWriteChat);

    // A window freed without Collect (a rebuilt screen) lifts the silence too.
    ASSERT_TRUE(open(5, 0));
    EXPECT_EQ(music->silenceValue(), 0) << "silenced";
    closePopups();
    EXPECT_EQ(music->silenceValue(), 1) << "not silenced";
    EXPECT_FALSE(KeyboardController::sWriteChat);
}

TEST_F(BalancingBonusTest, EscapeDoesNothingAndTheArrowKeysSpinOnlyOnceTheWindowIsGone) {
    auto keys = std::make_shared<KeyboardController>();
    director.stage().addChild(keys);
    const auto w = open(5, 0);
    const std::size_t spinsBefore = spinRequests().size();
    // Escape is tried in both states, during the ceremony and with the buttons shown. Neither may
    // close the window, since the spin ends through Collect.
    director.stage().keyUp(27);
    waitForButtons(*w);
    director.stage().keyUp(27);
    EXPECT_EQ(window(), w);
    director.stage().keyDown(39);
    EXPECT_EQ(spinRequests().size(), spinsBefore);
    w->onCollect();
    director.stage().keyDown(39);
    // One more request and not two: the arrow key pressed while the window stood is dropped, not
    // kept and replayed after Collect.
    EXPECT_EQ(spinRequests().size(), spinsBefore + 1);
    director.stage().removeChild(keys.get());
}

TEST_F(BalancingBonusTest, WithoutAnOfferThereIsNoBuyButtonAndCollectStillEndsTheSpin) {
    // A null offer and an offer whose item list is empty both count as no offer.
    for (const Json& none : {Json(nullptr), Json{{"id", 501}, {"items", Json::array()}}}) {
        const auto w = open(5, 0, none);
        EXPECT_FALSE(w->buyButton());
        waitForButtons(*w);
        w->onCollect();
        EXPECT_EQ(model()->gameState(), "stop");
    }
}

TEST_F(BalancingBonusTest, TheBuyLabelBreaksAfterTheWordHoldingItsFirstSpin) {
    // The blanks after the word that holds the first "spin" give way to one line break. "Buy
    // spins,  more spins" breaks after "spins,": the comma belongs to the word and both blanks go.
    // Without a "spin", or with nothing but blanks after it, the text stays as it is.
    const std::pair<std::string, std::string> cases[] = {
        {"10 free spins", "10 free spins"},
        {"10 spins for 2 coins", "10 spins\nfor 2 coins"},
        {"Buy spins,  more spins", "Buy spins,\nmore spins"},
        {"Free turns", "Free turns"},
        {"spin ", "spin "},
        {"", ""},
    };
    for (const auto& [description, label] : cases) EXPECT_EQ(BalancingBonusController::buyLabel(description), label);
    const auto w = open(5, 0, offer(501, 10, "10 spins for 2 coins"));
    EXPECT_EQ(w->buyButton()->label(), "10 spins\nfor 2 coins");
}

TEST_F(BalancingBonusTest, ABuyPays2000MsAfterTheClickWithTheOfferOfTheClick) {
    const auto w = open(5, 0, offer(501, 10, "10 free spins"));
    waitForButtons(*w);
    const std::int64_t clicked = rt.nowMs();
    w->onBuy();
    EXPECT_FALSE(w->buyButton()->isEnabled());
    w->onBuy();  // a disabled button takes no second click
    // Collect at once, and a spin answer brings another offer before the payment starts.
    w->onCollect();
    Answer next;
    next.offer = offer(777, 3, "3 spins");
    screen->startRotation(1);
    answerSpin(lastSpin(), next);
    // The global offer has now changed to 777 while the purchase clicked for 501 is still waiting
    // for its start.
    ASSERT_EQ(MainServerVars::freeSpinButton()->id(), 777);
    // The spin above may have used up some time, so that is subtracted: if 300 ms have passed,
    // 1699 are run. The clock then stands 1999 ms after the click, one short of the payment.
    ms(1999 - (rt.nowMs() - clicked));
    EXPECT_TRUE(payments.empty());
    ms(1);
    ASSERT_EQ(payments.size(), 1u);
    EXPECT_EQ(payments[0]->startedAt - clicked, 2000);
    // The package is fixed at the click. Reading the global offer when the payment starts would
    // buy 777.
    EXPECT_EQ(payments[0]->package->id(), 501);
    // Its outcome after Collect touches nothing.
    payments[0]->responder->onFail(Json{{"error", "cancelled"}}, payments[0]);
    EXPECT_FALSE(window());
}

TEST_F(BalancingBonusTest, TheOutcomeBringsTheButtonBackAndASuccessOpensTheCongratulationOnTop) {
    MainServerVars::user().spins(0);
    const auto w = open(5, 0, offer(501, 10, "10 free spins"));
    waitForButtons(*w);
    // "refused" is an onSuccess whose body says that the status is "fail". The callback alone
    // grants nothing; the spins depend on the status in the answer.
    for (const char* outcome : {"fail", "deferred", "refused"}) {
        w->onBuy();
        ms(2000);
        ASSERT_FALSE(payments.empty());
        // Each onBuy() adds one road, so back() is the purchase of this round. The reference stays
        // valid because nothing is added before the next onBuy().
        const auto& p = payments.back();
        if (std::string(outcome) == "fail") p->responder->onFail(Json::object(), p);
        else if (std::string(outcome) == "deferred") p->responder->onDeferred(Json::object(), p);
        else p->responder->onSuccess(Json{{"status", "fail"}}, p);
        EXPECT_TRUE(w->buyButton()->isEnabled()) << outcome;
        EXPECT_EQ(screen->popupWindows()->windows().back(), w) << outcome;
    }
    // Still the 5 of the spin's answer: none of the three outcomes has added the offer's 10.
    EXPECT_EQ(MainServerVars::user().spins(), 5);

    w->onBuy();
    ms(2000);
    const auto& p = payments.back();
    p->responder->onSuccess(Json{{"status", "success"}}, p);
    EXPECT_TRUE(w->buyButton()->isEnabled());
    EXPECT_EQ(MainServerVars::user().spins(), 15);
    const auto top = screen->popupWindows()->windows().back();
    ASSERT_TRUE(PopupWindowsController::BUY_SPINS_CONGRATULATION.matches(*top));
    top->close();
    // The congratulation lay above the bonus window and did not replace it, so the spin still
    // waits for Collect.
    EXPECT_EQ(screen->popupWindows()->windows().back(), w);
    w->onCollect();
    EXPECT_EQ(model()->gameState(), "stop");
}

}  // namespace
}  // namespace zelvo::test
