// The purchase road with the real responders, against the stand-in server on 127.0.0.1 with the
// real HTTP client and both store stand-ins: after every purchase the client's silver and free
// spins are the server's, and the ledger holds one grant per paid purchase. A refusing status
// grants on neither side, repeated store events add nothing, a purchase put on hold and approved
// later grants once, and an answer lost after the server's grant grants nothing on the client
// until the next login and spin bring the server's silver.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Zelvo.h"
#include "core/server/PresetEnums.h"
#include "core/server/ServerFactory.h"
#include "game/gameViews/SpinWindows.h"
#include "gameViews/GameMain.h"
#include "gameViews/GameModel.h"
#include "gameViews/PopupWindows/PopupWindowsController.h"
#include "gameViews/PopupWindows/shops/BuyCongratulationController.h"
#include "gameViews/userProfileAndFunds/UserProfileController.h"
#include "gameViews/userProfileAndFunds/silver/SilvarInfoModel.h"
#include "gameViews/userProfileAndFunds/silver/SilverInfoController.h"
#include "platform/device/AndroidBilling.h"
#include "platform/device/IosStore.h"
#include "platform/net/HttpClient.h"
#include "storage/GameStorage.h"
#include "storage/amulet/ISpecialAmuletList.h"
#include "storage/player/IPlayer.h"
#include "storage/player/IPlayerResources.h"
#include "storage/player/PlayerStorage.h"
#include "support/DevServer.h"
#include "utils/connections/HTTPConnect.h"
#include "utils/connections/HttpTransport.h"
#include "utils/connections/SoketConnect.h"
#include "utils/connections/serverBridges/ResponseUsers.h"
#include "utils/globals/MainServerVars.h"
#include "utils/globals/StorePackage.h"
#include "utils/globals/user/Player.h"
#include "utils/payments/PaymentsProcessor.h"
#include "utils/payments/StorePurchases.h"
#include "utils/payments/responders/BuySaleResponder.h"
#include "utils/payments/responders/BuySpinResponder.h"
#include "utils/payments/responders/BuyX5Responder.h"
#include "utils/payments/responders/SilverItemResponder.h"

namespace zelvo {
namespace {

using platform::core::ClockKind;
using platform::core::Runtime;
using platform::json::Json;
using testsupport::DevServer;

Json item(int id, const char* entity, int count, int type = -1, int limited = 0) {
    Json record{{"id", id}, {"entity_name", entity}, {"count", count}, {"limited_time", limited}};
    if (type != -1) record["type"] = type;
    return record;
}

// A product of the stand-in's table as the client's package of it.
struct Product {
    const char* storeId;
    std::function<std::shared_ptr<BaseResponder>()> responder;
    Json items;
};
const Product SILVER{"stand-in.silver.1000", [] { return std::make_shared<SilverItemResponder>(); },
                     Json::array({item(1, "silver", 1000)})};

class RespondersDevServerTest : public ::testing::Test {
protected:
    DevServer& server = DevServer::shared();
    Runtime rt{ClockKind::Virtual};
    platform::net::HttpClient client{rt};
    platform::display::Director director{rt, 1100, 724};
    std::unique_ptr<Zelvo> app;
    std::shared_ptr<GameMain> screen;
    const std::string stateFile = ::testing::TempDir() + "zelvo-responders-devserver.json";
    std::vector<std::string> outcomes;

    void SetUp() override {
        server.reset();
        std::remove(stateFile.c_str());
        previousTransport_ = HttpTransport::install(nullptr);
        previousBase_ = HTTPConnect::serverPath();
        HTTPConnect::serverPath(server.url("/"));
        StorePurchases::getInstance().reset();
        MainServerVars::user().spins(0);
        outcomes.clear();
        storeEvents.clear();
    }
    void TearDown() override {
        EXPECT_TRUE(until([] { return HTTPConnect::connect().queued() == 0; }, "an empty command queue"));
        SoketConnect::socket(nullptr);
        if (screen) screen->dispose();
        screen.reset();
        app.reset();
        HttpTransport::install(previousTransport_);
        HTTPConnect::serverPath(previousBase_);
        MainServerVars::user().auth_key("");
        MainServerVars::user().spins(0);
        MainServerVars::storm(false);
        MainServerVars::barrelRotation(std::nan(""));
        StorePurchases::getInstance().reset();
        std::remove(stateFile.c_str());
    }

    // Runs the virtual clock `stepMs` at a time while the answers come over HTTP, for at most
    // 30 s of it.
    ::testing::AssertionResult until(const std::function<bool()>& done, const std::string& what, int stepMs = 1) {
        for (int t = 0; t < 30000; t += stepMs) {
            if (done()) return ::testing::AssertionSuccess();
            rt.advance(stepMs);
            rt.waitFor(done, 2);
        }
        return done() ? ::testing::AssertionSuccess() : ::testing::AssertionFailure() << what << " did not come";
    }

    // A run on the device with its game screen, logged in as the device's guest.
    void start(const std::string& platformName) {
        ZelvoSettings settings;
        settings.devices = Json{{"iosStore", {{"stateFile", stateFile}}}, {"androidBilling", {{"stateFile", stateFile}}}};
        app = std::make_unique<Zelvo>(director, settings);
        app->platform(platformName);
        app->initGameClasses();  // the sound and social-network services, as the start-up makes them
        app->prepareStoreBilling();
        screen = std::make_shared<GameMain>();
        screen->preInit();
        screen->initClass(&director.stage());
        login();
        if (app->androidBilling()) {
            ASSERT_TRUE(until([&] { return app->androidBilling()->ready(); }, "the billing service"));
        }
    }
    // A fresh server and a fresh run on the device.
    void restart(const std::string& platformName) {
        TearDown();
        SetUp();
        start(platformName);
    }
    // Where this run's store road verifies its purchases.
    std::string verificationPath() const {
        return app->iosStore() ? "/payments/apple-transaction" : "/payments/google-transaction";
    }

    void login() {
        std::optional<Json> answer;
        auto request = ServerFactory::getInstance().createByPreset(PresetEnums::USER_LOGIN);
        request->addParam("platform", app->platform()).addParam("device_id", "responders-device");
        request->setOnSuccess([&](const ResponseEnvelope& e) { answer = e.record(); }).start();
        ASSERT_TRUE(until([&] { return answer.has_value(); }, "the login"));
        MainServerVars::user().auth_key((*answer)["data"]["flash_vars"]["auth_key"].get<std::string>());
        ResponseUsers().parseResponse((*answer)["data"]["user"]);
        ASSERT_TRUE(current());
        // The login's start bonus is already in the server's silver; the bonus window, which
        // adds it on the client, is not under test here.
        current()->resources()->silver(held()["silver"].get<int>());
    }

    static const std::shared_ptr<IPlayer>& current() { return GameStorage::getInstance().playerStorage()->current(); }
    Json held() { return server.control("GET", "game/players?id=" + std::to_string(current()->id()))["players"][0]; }
    std::size_t grants() { return server.control("GET", "game/payments")["payments"].size(); }

    // The client's silver and free spins against the server's.
    void expectSameBalances() {
        const Json balances = held();
        EXPECT_EQ(current()->resources()->silver(), balances["silver"].get<int>());
        EXPECT_EQ(MainServerVars::user().spins(), balances["free_spins"].get<int>());
    }

    std::shared_ptr<BaseResponder> buy(const Product& product, int x5Value = 0) {
        auto r = product.responder();
        if (auto x5 = std::dynamic_pointer_cast<BuyX5Responder>(r)) x5->x5Value(x5Value);
        r->onFinishPayment([this](const PaymentOutcome& o) {
            outcomes.push_back(o.result ? "granted" : o.deferred ? "on hold" : "failed");
        });
        auto package = std::make_shared<StorePackage>(Json{{"id", 400},
                                                           {"name", product.storeId},
                                                           {"apple_in_app_id", product.storeId},
                                                           {"google_play_id", product.storeId},
                                                           {"items", product.items}});
        PaymentsProcessor::getInstance().makePayment(package, r);
        return r;
    }
    bool ended(std::size_t count = 1) {
        return until([&] { return outcomes.size() >= count; }, "the purchase's end");
    }
    void closePopups() {
        const auto popups = screen->popupWindows();
        while (popups->popupOpen()) popups->dellPopub(popups->windows().back());
    }

    // Listens for the store's success events, to deliver them again.
    std::vector<std::pair<std::string, Json>> storeEvents;
    void recordStoreEvents() {
        const auto keep = [this](const char* type) {
            return [this, type](platform::core::Event& e) {
                if (const auto* data = e.dataAs<Json>()) storeEvents.emplace_back(type, *data);
            };
        };
        if (app->iosStore())
            app->iosStore()->addEventListener(platform::device::IosStore::PURCHASE_SUCCEEDED,
                                              keep(platform::device::IosStore::PURCHASE_SUCCEEDED));
        if (app->androidBilling())
            app->androidBilling()->addEventListener(platform::device::AndroidBilling::PURCHASE_SUCCEEDED,
                                                    keep(platform::device::AndroidBilling::PURCHASE_SUCCEEDED));
    }
    void deliverAgain(const std::pair<std::string, Json>& event) {
        if (app->iosStore()) app->iosStore()->inject(event.first, event.second);
        if (app->androidBilling()) app->androidBilling()->inject(event.first, event.second);
    }
    // Lets whatever is under way land.
    void drain(int ms = 300) {
        for (int i = 0; i < ms; ++i) {
            rt.advance(1);
            rt.waitFor([] { return false; }, 1);
        }
    }

private:
    std::shared_ptr<HttpTransport> previousTransport_;
    std::string previousBase_;
};

// Every product the responders sell, paid and verified: granted once on both sides, its
// congratulation open; repeated store events afterwards add nothing.
TEST_F(RespondersDevServerTest, EveryPaidProductGrantsOnceOnBothSidesAndRepeatedStoreEventsAddNothing) {
    const std::vector<Product> products = {
        SILVER,
        {"stand-in.silver.3000.amulet", [] { return std::make_shared<SilverItemResponder>(); },
         Json::array({item(1, "silver", 3000), item(42, "amulet", 1, 2, 86400)})},
        {"stand-in.spins.5", [] { return std::make_shared<BuySpinResponder>(); }, Json::array({item(1, "free-spin", 5)})},
        {"stand-in.sale.silver", [] { return std::make_shared<BuySaleResponder>(); }, Json::array({item(1, "silver", 500)})},
        {"stand-in.sale.spins", [] { return std::make_shared<BuySaleResponder>(); },
         Json::array({item(1, "free-spin", 10)})},
        {"stand-in.x5", [] { return std::make_shared<BuyX5Responder>(); }, Json::array({item(1, "silver", 500)})},
    };
    for (const char* platformName : {"iphone", "android"}) {
        SCOPED_TRACE(platformName);
        restart(platformName);
        ASSERT_FALSE(HasFatalFailure());
        // "amulets/activate/<id>" answered as the server switches the shop's gift on.
        server.addRule({{"path", "/amulets/activate/42"},
                        {"action", "answer"},
                        {"body", {{"data", {{"id", 42}, {"type_amulet", 2}, {"timer_seconds", 86400}}}}}});
        recordStoreEvents();
        expectSameBalances();
        for (std::size_t n = 0; n < products.size(); ++n) {
            const Product& product = products[n];
            SCOPED_TRACE(product.storeId);
            closePopups();
            outcomes.clear();
            buy(product, 500);
            ASSERT_TRUE(ended());
            drain();
            EXPECT_EQ(outcomes, (std::vector<std::string>{"granted"}));
            EXPECT_EQ(grants(), n + 1);
            expectSameBalances();
            EXPECT_TRUE(screen->popupWindows()->popupOpen());
        }
        EXPECT_EQ(server.requests("/amulets/activate/42").size(), 1u);
        EXPECT_EQ(current()->resources()->special_amulets()->list().size(), 1u);

        // The store repeats its success events: nothing more on either side.
        ASSERT_EQ(storeEvents.size(), products.size());
        const Json before = held();
        const int clientSilver = current()->resources()->silver();
        // A copy: each delivery is recorded again, which grows (and may move) the record.
        const auto recorded = storeEvents;
        for (const auto& event : recorded) deliverAgain(event);
        drain(600);
        EXPECT_EQ(held()["silver"], before["silver"]);
        EXPECT_EQ(current()->resources()->silver(), clientSilver);
        EXPECT_EQ(grants(), products.size());
        expectSameBalances();
    }
}

// A verification answered with a refusing status grants on neither side and opens nothing.
TEST_F(RespondersDevServerTest, ARefusingStatusGrantsOnNeitherSide) {
    for (const char* platformName : {"iphone", "android"}) {
        SCOPED_TRACE(platformName);
        restart(platformName);
        ASSERT_FALSE(HasFatalFailure());
        const std::string path = verificationPath();
        for (const Json& body : {Json{{"data", {{"status", "fail"}}}}, Json{{"data", {{"state", "paid"}}}}}) {
            SCOPED_TRACE(body.dump());
            outcomes.clear();
            server.addRule({{"path", path}, {"action", "answer"}, {"body", body}, {"times", 1}});
            const Json before = held();
            buy(SILVER);
            ASSERT_TRUE(ended());
            drain();
            EXPECT_EQ(outcomes, (std::vector<std::string>{"failed"}));
            EXPECT_EQ(held()["silver"], before["silver"]);
            EXPECT_EQ(grants(), 0u);
            expectSameBalances();
            EXPECT_FALSE(screen->popupWindows()->popupOpen());
        }
    }
}

// The store puts the purchase on hold; approved later, it is granted once on both sides, with two
// reports.
TEST_F(RespondersDevServerTest, APurchaseOnHoldApprovedLaterGrantsOnceOnBothSides) {
    start("iphone");
    ASSERT_FALSE(HasFatalFailure());
    app->iosStore()->script(SILVER.storeId, Json{{"outcome", "deferred"}});
    buy(SILVER);
    ASSERT_TRUE(ended());
    drain();
    EXPECT_EQ(outcomes, (std::vector<std::string>{"on hold"}));
    EXPECT_EQ(grants(), 0u);
    expectSameBalances();
    EXPECT_FALSE(screen->popupWindows()->popupOpen());

    const Json deferred = app->iosStore()->deferredTransactions();
    ASSERT_EQ(deferred.size(), 1u);
    ASSERT_TRUE(app->iosStore()->approveDeferred(deferred.items().begin().key()));
    ASSERT_TRUE(ended(2));
    drain();
    EXPECT_EQ(outcomes, (std::vector<std::string>{"on hold", "granted"}));
    EXPECT_EQ(grants(), 1u);
    expectSameBalances();
    EXPECT_TRUE(screen->popupWindows()->checkExist(PopupWindowsController::BUY_CONGRATULATION));
}

// The server grants and its answer is lost: the client grants nothing; the next login and a spin
// bring the server's silver onto the profile panel.
TEST_F(RespondersDevServerTest, ALostAnswerGrantsOnlyOnTheServerUntilTheNextLoginAndSpin) {
    for (const char* platformName : {"iphone", "android"}) {
        SCOPED_TRACE(platformName);
        restart(platformName);
        ASSERT_FALSE(HasFatalFailure());
        const std::string path = verificationPath();
        server.addRule({{"path", path}, {"action", "lose"}});
        const int clientBefore = current()->resources()->silver();
        const int serverBefore = held()["silver"].get<int>();
        buy(SILVER);
        ASSERT_TRUE(ended());
        drain();
        EXPECT_EQ(outcomes, (std::vector<std::string>{"failed"}));
        EXPECT_EQ(current()->resources()->silver(), clientBefore);
        EXPECT_EQ(held()["silver"].get<int>(), serverBefore + 1000);
        EXPECT_EQ(grants(), 1u);

        login();
        ASSERT_FALSE(HasFatalFailure());
        const auto model = screen->model();
        screen->startRotation(-1);
        ASSERT_TRUE(model->isBarrelLocked());
        ASSERT_TRUE(until(
            [&] {
                test::pressThroughSpinWindows(*screen, director.stage());
                return !model->isBarrelLocked();
            },
            "the spin's end", 10));
        rt.advance(1500);  // the profile panel counts the silver over a second
        EXPECT_EQ(screen->userProfile()->silver()->model()->silverValue(), held()["silver"].get<int>());
        EXPECT_EQ(grants(), 1u);
    }
}

}  // namespace
}  // namespace zelvo
