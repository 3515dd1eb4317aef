// The five payment responders on the virtual clock, on a game screen with its slot machine: what
// a verified purchase grants on the client (silver, free spins, the amulet switched on), the
// congratulation it opens and the outcome it reports; refusals, failures and deferrals; and the
// amulet responder waiting for the answer of its own activation.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/gameViews/SlotFixture.h"
#include "gameViews/PopupWindows/shops/AmuletStoreController.h"
#include "gameViews/PopupWindows/shops/BuyCongratulationController.h"
#include "gameViews/PopupWindows/shops/BuyCongratulationSpinsController.h"
#include "gameViews/PopupWindows/shops/BuyCongratulationX5Controller.h"
#include "gameViews/userProfileAndFunds/UserProfileController.h"
#include "gameViews/userProfileAndFunds/silver/SilvarInfoModel.h"
#include "gameViews/userProfileAndFunds/silver/SilverInfoController.h"
#include "storage/player/IGame.h"
#include "utils/connections/ServerRequest.h"
#include "utils/globals/StorePackage.h"
#include "utils/payments/IPaymentProcessor.h"
#include "utils/payments/responders/AmuletItemResponder.h"
#include "utils/payments/responders/BuySaleResponder.h"
#include "utils/payments/responders/BuySpinResponder.h"
#include "utils/payments/responders/BuyX5Responder.h"
#include "utils/payments/responders/SilverItemResponder.h"

namespace zelvo {
namespace {

using platform::json::Json;

// A processor that has run a purchase of its package.
class DoneProcessor : public IPaymentProcessor {
public:
    explicit DoneProcessor(std::shared_ptr<StorePackage> package) : package_(std::move(package)) {}
    const std::string& id() const override { return id_; }
    const std::shared_ptr<StorePackage>& storePackage() const override { return package_; }
    void make(std::shared_ptr<StorePackage>, std::shared_ptr<IPaymentResponder>) override {}

private:
    std::string id_ = "stand-in.product";
    std::shared_ptr<StorePackage> package_;
};

// An amulet store that writes down the packages handed to it.
class RecordingStore : public AmuletStoreController {
public:
    std::vector<std::shared_ptr<StorePackage>> bought;
    void responseBuy(const std::shared_ptr<StorePackage>& package) override { bought.push_back(package); }
};

std::string outcomeText(const PaymentOutcome& o) {
    if (o == PaymentOutcome::granted()) return "granted";
    if (o == PaymentOutcome::failed()) return "failed";
    if (o == PaymentOutcome::onHold()) return "on hold";
    return "impossible";
}

Json item(int id, const char* entity, int count, int type = -1, int limited = 0) {
    Json record{{"id", id}, {"entity_name", entity}, {"count", count}, {"limited_time", limited}};
    if (type != -1) record["type"] = type;
    return record;
}
std::shared_ptr<StorePackage> package(const char* name, Json items) {
    return std::make_shared<StorePackage>(Json{{"id", 400}, {"name", name}, {"items", std::move(items)}});
}

using Make = std::function<std::shared_ptr<BaseResponder>()>;
const Make SILVER = [] { return std::make_shared<SilverItemResponder>(); };
const Make AMULET = [] { return std::make_shared<AmuletItemResponder>(); };
const Make SALE = [] { return std::make_shared<BuySaleResponder>(); };
const Make SPINS = [] { return std::make_shared<BuySpinResponder>(); };
const Make X5 = [] {
    auto r = std::make_shared<BuyX5Responder>();
    r->x5Value(2500);
    return r;
};

class RespondersTest : public test::SlotFixture {
protected:
    void SetUp() override {
        SlotFixture::SetUp();
        build();
        frames(2);
        settleCommands();
    }

    std::vector<std::string> outcomes;
    std::shared_ptr<BaseResponder> responder(const Make& make) {
        auto r = make();
        r->onFinishPayment([this](const PaymentOutcome& o) { outcomes.push_back(outcomeText(o)); });
        return r;
    }

    // The commands the screen sent on its own are answered with nothing in them.
    void settleCommands() {
        for (int guard = 0; guard < 20; ++guard) {
            bool any = false;
            for (std::size_t i = 0; i < fake->count(); ++i)
                if (fake->at(i).open() && !isActivation(i)) {
                    fake->answer(i, 200, R"({"data": {}})");
                    any = true;
                }
            rt.runPosted();
            if (!any) break;
        }
    }
    bool isActivation(std::size_t i) const { return fake->request(i).url.find("amulets/activate/") != std::string::npos; }
    // The activation requests, as the ids of their paths.
    std::vector<std::string> activations() const {
        std::vector<std::string> ids;
        for (std::size_t i = 0; i < fake->count(); ++i) {
            if (!isActivation(i)) continue;
            const std::string& url = fake->request(i).url;
            const auto from = url.find("amulets/activate/") + 17;
            ids.push_back(url.substr(from, url.find('?', from) - from));
        }
        return ids;
    }
    std::optional<std::size_t> openActivation() const {
        for (std::size_t i = 0; i < fake->count(); ++i)
            if (isActivation(i) && fake->at(i).open()) return i;
        return std::nullopt;
    }

    // The one open popup and what it was opened with: "BUY_CONGRATULATION", "BUY_X5_CONGRATULATION"
    // or "BUY_SPINS_CONGRATULATION" ("" for none).
    std::string popupKind() const {
        const auto popups = screen->popupWindows();
        if (!popups->popupOpen()) return "";
        const auto& top = popups->windows().back();
        if (dynamic_cast<BuyCongratulationX5Controller*>(top.get())) return "BUY_X5_CONGRATULATION";
        if (dynamic_cast<BuyCongratulationSpinsController*>(top.get())) return "BUY_SPINS_CONGRATULATION";
        if (dynamic_cast<BuyCongratulationController*>(top.get())) return "BUY_CONGRATULATION";
        return "other";
    }
    std::shared_ptr<StorePackage> popupPackage() const {
        const auto popups = screen->popupWindows();
        if (!popups->popupOpen()) return nullptr;
        const auto* congratulation = dynamic_cast<BuyCongratulationController*>(popups->windows().back().get());
        return congratulation ? congratulation->package() : nullptr;
    }
    static int playerSpins() { return current()->game()->free_spins(); }
    int shownSilver() const { return screen->userProfile()->silver()->model()->silverValue(); }
};

// Each responder with the package it sells: the silver and free spins afterwards, the activation
// sent, the congratulation and the outcome.
TEST_F(RespondersTest, EachResponderGrantsItsPackageOpensItsCongratulationAndReportsSuccess) {
    struct Row {
        const char* name;
        Make make;
        std::shared_ptr<StorePackage> bought;
        int spinsHeld;
        bool storm;
        int silverAfter;  // the player had 1000
        int spinsAfter;
        int playerSpinsAfter;  // the current player's own counter (the sale sets it too)
        std::vector<std::string> activations;
        const char* popup;
        bool cloud;  // the free-spins cloud shows afterwards
    };
    const std::vector<Row> rows = {
        {"silver alone", SILVER, package("Silver 1000", {item(1, "silver", 1000)}), 0, false, 2000, 0, 0, {},
         "BUY_CONGRATULATION", false},
        {"silver and the special amulet", SILVER,
         package("Silver 3000", {item(1, "silver", 3000), item(42, "amulet", 1, 2, 86400)}), 0, false, 4000, 0, 0,
         {"42"}, "BUY_CONGRATULATION", false},
        {"silver and an amulet that is not special", SILVER,
         package("Silver 3000", {item(1, "silver", 3000), item(41, "amulet", 1, 1, 86400), item(42, "amulet", 1, 2, 0)}),
         0, false, 4000, 0, 0, {}, "BUY_CONGRATULATION", false},
        {"sale of silver", SALE, package("Silver sale", {item(1, "silver", 500)}), 0, false, 1500, 0, 0, {},
         "BUY_CONGRATULATION", false},
        {"sale of free spins", SALE, package("Spins sale", {item(1, "free-spin", 10)}), 3, false, 1000, 10, 10, {},
         "BUY_CONGRATULATION", true},
        {"sale of something else", SALE, package("Button sale", {item(1, "button", 10)}), 3, false, 1000, 3, 3, {},
         "BUY_CONGRATULATION", true},
        {"spins", SPINS, package("Free spins", {item(1, "free-spin", 5)}), 3, false, 1000, 8, 3, {},
         "BUY_SPINS_CONGRATULATION", true},
        {"spins in the storm", SPINS, package("Free spins", {item(1, "free-spin", 5)}), 3, true, 1000, 8, 3, {},
         "BUY_SPINS_CONGRATULATION", false},
        {"x5", X5, package("Five-fold bonus", {item(1, "silver", 2500)}), 0, false, 3500, 0, 0, {},
         "BUY_X5_CONGRATULATION", false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        closePopups();
        player(1000, 25);
        outcomes.clear();
        MainServerVars::storm(row.storm);
        MainServerVars::user().spins(row.spinsHeld);
        current()->game()->free_spins(row.spinsHeld);
        model()->checkCloud();
        screen->userUpdate();  // the panels show the state the row starts from
        frames(30);
        const auto before = activations().size();

        auto r = responder(row.make);
        r->onSuccess(Json{{"status", "success"}}, std::make_shared<DoneProcessor>(row.bought));
        frames(60);  // the profile panel counts up over a second

        EXPECT_EQ(silver(), row.silverAfter);
        EXPECT_EQ(shownSilver(), row.silverAfter);
        EXPECT_EQ(MainServerVars::user().spins(), row.spinsAfter);
        EXPECT_EQ(playerSpins(), row.playerSpinsAfter);
        EXPECT_EQ(shownSpins(), row.spinsAfter);  // the spin buttons show the count held
        EXPECT_EQ(shown(*screen->freeSpinsCloud()), row.cloud);
        const auto sent = activations();
        EXPECT_EQ(std::vector<std::string>(sent.begin() + long(before), sent.end()), row.activations);
        EXPECT_EQ(popupKind(), row.popup);
        EXPECT_EQ(popupPackage(), row.bought);
        EXPECT_EQ(outcomes, (std::vector<std::string>{"granted"}));
        // The silver responder does not wait for its activation's answer.
        if (const auto open = openActivation()) fake->answer(*open, 200, R"({"data": {"id": 42, "type_amulet": 2}})");
        rt.runPosted();
        EXPECT_EQ(outcomes.size(), 1u);
        MainServerVars::storm(false);
    }
}

// A package without items: nothing granted on the client and no activation, the congratulation
// (reading 0 where it shows a count) and success: the server verified the purchase.
TEST_F(RespondersTest, APackageWithoutItemsGrantsNothingButStillCongratulatesAndSucceeds) {
    const std::vector<std::pair<Make, const char*>> members = {{SILVER, "BUY_CONGRATULATION"},
                                                               {AMULET, "BUY_CONGRATULATION"},
                                                               {SALE, "BUY_CONGRATULATION"},
                                                               {SPINS, "BUY_SPINS_CONGRATULATION"},
                                                               {X5, "BUY_X5_CONGRATULATION"}};
    for (const auto& [make, popup] : members) {
        SCOPED_TRACE(popup);
        closePopups();
        player(1000, 25);
        MainServerVars::user().spins(3);
        outcomes.clear();
        const auto bought = package("Empty", Json::array());
        responder(make)->onSuccess(Json{{"status", "success"}}, std::make_shared<DoneProcessor>(bought));
        rt.runPosted();
        EXPECT_EQ(silver(), 1000);
        EXPECT_EQ(MainServerVars::user().spins(), 3);
        EXPECT_TRUE(activations().empty());
        EXPECT_EQ(popupKind(), popup);
        const auto* open = dynamic_cast<BuyCongratulationController*>(screen->popupWindows()->windows().back().get());
        ASSERT_NE(open, nullptr);
        ASSERT_FALSE(open->info().empty());
        if (std::string(popup) != "BUY_CONGRATULATION") {
            EXPECT_NE(open->info()[0]->text().find(" 0 "), std::string::npos);
        }
        EXPECT_EQ(outcomes, (std::vector<std::string>{"granted"}));
    }
}

// What refuses a verified purchase: a `status` missing, null or "fail", and a `result` that is no
// object. Nothing is granted, nothing opens, the outcome is the failure. Any other status grants.
TEST_F(RespondersTest, ARefusingAnswerGrantsNothingAndAnyOtherStatusGrants) {
    struct Row {
        const char* name;
        Json result;
        bool grants;
    };
    const std::vector<Row> rows = {
        {"status missing", Json{{"data", "x"}}, false},
        {"status null", Json{{"status", nullptr}}, false},
        {"status fail", Json{{"status", "fail"}}, false},
        {"data null", Json(nullptr), false},
        {"data a text", Json("success"), false},
        {"data a list", Json::array({Json{{"status", "success"}}}), false},
        {"status success", Json{{"status", "success"}}, true},
        {"another status", Json{{"status", "pending"}}, true},
    };
    // Each member, with the activations its two grants send (the bought package's gift or amulet).
    const std::vector<std::pair<Make, std::size_t>> members = {{SILVER, 2}, {SALE, 0}, {SPINS, 0}, {X5, 0}, {AMULET, 2}};
    for (const auto& [member, activationsSent] : members) {
        const auto before = activations().size();
        for (const auto& row : rows) {
            SCOPED_TRACE(row.name);
            closePopups();
            player(1000, 25);
            MainServerVars::user().spins(0);
            outcomes.clear();
            const auto bought = package("Silver 1000", {item(1, "silver", 1000), item(42, "amulet", 1, 2, 86400)});
            responder(member)->onSuccess(row.result, std::make_shared<DoneProcessor>(bought));
            if (const auto open = openActivation()) fake->answer(*open, 200, R"({"data": {"id": 42}})");
            rt.runPosted();
            EXPECT_EQ(outcomes, (std::vector<std::string>{row.grants ? "granted" : "failed"}));
            EXPECT_EQ(screen->popupWindows()->popupOpen(), row.grants);
            if (!row.grants) {
                EXPECT_EQ(silver(), 1000);
                EXPECT_EQ(MainServerVars::user().spins(), 0);
            }
        }
        EXPECT_EQ(activations().size() - before, activationsSent);
    }
}

// A failure and a deferral report their outcomes and grant nothing; a deferred purchase paid
// later reports twice and grants once.
TEST_F(RespondersTest, FailureAndDeferralGrantNothingAndADeferredPurchasePaidLaterGrantsOnce) {
    const auto bought = package("Silver 1000", {item(1, "silver", 1000)});
    auto failing = responder(SILVER);
    failing->onFail(Json{{"error_code", 1}}, std::make_shared<DoneProcessor>(bought));
    EXPECT_EQ(outcomes, (std::vector<std::string>{"failed"}));

    outcomes.clear();
    auto held = responder(SILVER);
    const auto processor = std::make_shared<DoneProcessor>(bought);
    held->onDeferred(Json{{"state", "deferred"}}, processor);
    EXPECT_EQ(outcomes, (std::vector<std::string>{"on hold"}));
    EXPECT_EQ(silver(), 1000);
    EXPECT_FALSE(screen->popupWindows()->popupOpen());
    held->onSuccess(Json{{"status", "success"}}, processor);
    EXPECT_EQ(outcomes, (std::vector<std::string>{"on hold", "granted"}));
    EXPECT_EQ(silver(), 2000);
    EXPECT_EQ(popupKind(), "BUY_CONGRATULATION");

    // Without a callback nothing is called, and the grant still happens.
    closePopups();
    std::make_shared<BuyX5Responder>()->onSuccess(Json{{"status", "success"}}, processor);
    EXPECT_EQ(silver(), 2000);  // its x5Value is 0
    EXPECT_EQ(popupKind(), "BUY_X5_CONGRATULATION");
}

// The amulet responder takes the answer of its own activation only: another sender's answer of
// the same command first changes nothing; its own opens the congratulation, hands the package to
// the open store and reports success.
TEST_F(RespondersTest, TheAmuletResponderWaitsForItsOwnActivation) {
    auto store = screen->popupWindows()->createPopub<RecordingStore>();
    // The store's own catalogue request goes unanswered; the command route goes on after it.
    fake->failAll();
    rt.runPosted();
    ASSERT_EQ(AmuletStoreController::amuletStore(), store.get());
    ServerRequest().newRequest(ServerRequest::STORES_AMULET_ACTIVATE, Json{{"id", 41}});  // another sender's
    const auto bought = package("Luck charm", {item(41, "amulet", 1, 1)});
    {
        auto r = responder(AMULET);
        r->onSuccess(Json{{"status", "success"}}, std::make_shared<DoneProcessor>(bought));
    }  // the request holds it from here
    EXPECT_EQ(activations(), (std::vector<std::string>{"41"}));
    fake->answer(*openActivation(), 200, R"({"data": {"id": 41, "type_amulet": 1}})");
    rt.runPosted();
    EXPECT_TRUE(outcomes.empty());
    EXPECT_TRUE(store->bought.empty());
    EXPECT_EQ(popupKind(), "other");  // only the store
    ASSERT_EQ(activations(), (std::vector<std::string>{"41", "41"}));

    fake->answer(*openActivation(), 200, R"({"data": {"id": 41, "type_amulet": 1}})");
    rt.runPosted();
    EXPECT_EQ(outcomes, (std::vector<std::string>{"granted"}));
    ASSERT_EQ(store->bought.size(), 1u);
    EXPECT_EQ(store->bought[0], bought);
    EXPECT_EQ(popupKind(), "BUY_CONGRATULATION");
    EXPECT_EQ(popupPackage(), bought);
}

// Its own activation failing still ends the purchase as paid: the congratulation, the store told,
// success. With the store closed the congratulation opens and no store is told.
TEST_F(RespondersTest, TheAmuletResponderEndsAlsoWhenItsActivationFailsOrTheStoreIsClosed) {
    const auto bought = package("Storm stone", {item(42, "amulet", 1, 2, 3600)});
    auto store = screen->popupWindows()->createPopub<RecordingStore>();
    // The store's own catalogue request goes unanswered; the command route goes on after it.
    fake->failAll();
    rt.runPosted();
    responder(AMULET)->onSuccess(Json{{"status", "success"}}, std::make_shared<DoneProcessor>(bought));
    fake->fail(*openActivation());
    rt.runPosted();
    EXPECT_EQ(outcomes, (std::vector<std::string>{"granted"}));
    EXPECT_EQ(store->bought.size(), 1u);
    EXPECT_EQ(popupKind(), "BUY_CONGRATULATION");

    closePopups();
    EXPECT_EQ(AmuletStoreController::amuletStore(), nullptr);
    outcomes.clear();
    responder(AMULET)->onSuccess(Json{{"status", "success"}}, std::make_shared<DoneProcessor>(bought));
    fake->answer(*openActivation(), 200, R"({"data": {"id": 42, "type_amulet": 2, "timer_seconds": 3600}})");
    rt.runPosted();
    EXPECT_EQ(outcomes, (std::vector<std::string>{"granted"}));
    EXPECT_EQ(popupKind(), "BUY_CONGRATULATION");
    EXPECT_EQ(store->bought.size(), 1u);
}

}  // namespace
}  // namespace zelvo
