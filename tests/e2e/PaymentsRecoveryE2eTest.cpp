// The built client, headless, against the stand-in server: a purchase that a run killed in
// mid-purchase left in the store stand-in's state file, paid and never verified, is verified once
// after the guest login and finished; the server grants it once, and a second start sends no
// verification.

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "ClientRun.h"

namespace {

using namespace e2e;
using testsupport::DevServer;

// 5000 silver at the start (the logins bring no start bonus here), then the 1000 of the silver
// product.
constexpr int SILVER_AFTER_GRANT = 5000 + 1000;

Json readJson(const fs::path& file) {
    std::ifstream in(file);
    return Json::parse(in, nullptr, false);
}

struct Road {
    const char* name;
    const char* description;  // the device's operating system
    const char* section;      // of the store stand-in
    const char* path;         // of the verification
    Json state;               // the state file the killed run left
};

class PaymentsRecoveryE2e : public ::testing::TestWithParam<int> {};

Json androidState() {
    const Json purchase{{"orderId", "GPA.e2e-1"},      {"packageName", "zelvo.standin"},
                        {"productId", "stand-in.silver.1000"}, {"purchaseTime", 1766900000000},
                        {"purchaseState", 0},          {"purchaseToken", "token-GPA.e2e-1"}};
    return Json{{"owned", Json::array({Json{{"itemId", "stand-in.silver.1000"},
                                            {"orderId", "GPA.e2e-1"},
                                            {"purchaseToken", "token-GPA.e2e-1"},
                                            {"purchaseTime", 1766900000000},
                                            {"json", purchase.dump()},
                                            {"signature", ""}}})},
                {"nextId", 2}};
}

Json iosState() {
    return Json{{"owned", Json::array({Json{{"productId", "stand-in.silver.1000"},
                                            {"transactionId", "ios-e2e-1"},
                                            {"quantity", 1}}})},
                {"nextId", 2}};
}

TEST_P(PaymentsRecoveryE2e, APaidPurchaseLeftByAKilledRunIsVerifiedOnceAndFinished) {
    const Road road = GetParam() == 0
                          ? Road{"android", "Linux x86_64", "androidBilling", "/payments/google-transaction", androidState()}
                          : Road{"ios", "iPhone OS 17", "iosStore", "/payments/apple-transaction", iosState()};
    DevServer& server = DevServer::shared();
    server.reset();
    withoutStartBonus(server);
    const fs::path dir = outputDir();
    const fs::path state = dir / (std::string("payments-") + road.name + "-state.json");
    std::ofstream(state) << road.state.dump(2);
    const std::string deviceId = freshDeviceId();
    const fs::path settings = dir / (std::string("payments-") + road.name + "-settings.json");
    writeSettings(server, settings, deviceId, Json{{road.section, {{"stateFile", state.string()}}}});
    // The device's description decides the store.
    Json written = readJson(settings);
    written["devices"]["device"]["description"] = road.description;
    std::ofstream(settings) << written.dump(2);

    const std::vector<std::string> args = {"--settings", settings.string(), "--headless", "--frames", "720"};
    ASSERT_EQ(runClient(args), 0);

    const Json sent = server.requests(road.path);
    ASSERT_EQ(sent.size(), 1u) << sent.dump();
    const Json ledger = server.control("GET", "game/payments")["payments"];
    ASSERT_EQ(ledger.size(), 1u) << ledger.dump();
    EXPECT_EQ(ledger[0]["product"], 401);
    const Json player = server.control("GET", "game/players?id=" + std::to_string(ledger[0]["user_id"].get<int>()))["players"][0];
    EXPECT_EQ(player["device_id"], deviceId);
    EXPECT_EQ(player["silver"], SILVER_AFTER_GRANT);
    // Finished in the store: nothing is left in its state file.
    EXPECT_TRUE(readJson(state)["owned"].empty()) << readJson(state).dump();

    ASSERT_EQ(runClient(args), 0);
    EXPECT_EQ(server.requests(road.path).size(), 1u);
    EXPECT_EQ(server.control("GET", "game/payments")["payments"].size(), 1u);
    EXPECT_EQ(server.requests("/users/login").size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(BothStores, PaymentsRecoveryE2e, ::testing::Values(0, 1),
                         [](const auto& info) { return info.param == 0 ? std::string("Android") : std::string("Ios"); });

}  // namespace
