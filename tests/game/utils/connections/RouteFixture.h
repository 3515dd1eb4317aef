#pragma once
// The routes on the virtual clock with a scripted transport, an API base on 127.0.0.1 and a
// known access token. The token is checked by comparison only and never printed: `shown`
// gives a request's pairs with the token's value hidden.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "platform/core/Runtime.h"
#include "platform/net/UrlEncoding.h"
#include "game/utils/connections/FakeTransport.h"
#include "utils/connections/HTTPConnect.h"
#include "utils/connections/ServerResponses.h"
#include "utils/globals/MainServerVars.h"
#include "utils/globals/user/Player.h"

namespace zelvo::test {

class RouteFixture : public ::testing::Test {
protected:
    static constexpr const char* BASE = "http://127.0.0.1:9/api/";
    static constexpr const char* TOKEN = "tok-route-test-0001";

    platform::core::Runtime rt{platform::core::ClockKind::Virtual};
    std::shared_ptr<FakeTransport> fake = std::make_shared<FakeTransport>();

    void SetUp() override {
        installed_.emplace(fake);
        previousBase_ = HTTPConnect::serverPath();
        previousToken_ = MainServerVars::user().authKey();
        HTTPConnect::serverPath(BASE);
        MainServerVars::user().auth_key(TOKEN);
    }

    void TearDown() override {
        // Nothing of one test may wait in the command queue of the next.
        fake->failAll();
        rt.runPosted();
        fake->failAll();
        EXPECT_EQ(HTTPConnect::connect().queued(), 0u);
        HTTPConnect::connect().resonseParser().removeEventListeners();
        installed_.reset();
        HTTPConnect::serverPath(previousBase_);
        MainServerVars::user().auth_key(previousToken_);
    }

    // The pairs as "k=v&k=v" (raw), with the access token's value shown as "<token>" (only that
    // value: a wrong one is shown as it is, and it is not the secret).
    static std::string shown(const platform::net::Params& pairs) {
        std::string out;
        for (const auto& [k, v] : pairs) {
            if (!out.empty()) out += '&';
            out += k + "=" + (k == "access_token" && v == TOKEN ? std::string("<token>") : v);
        }
        return out;
    }
    static std::string value(const platform::net::Params& pairs, const std::string& key) {
        return valueOf(pairs, key);
    }

private:
    std::optional<InstalledTransport> installed_;
    std::string previousBase_;
    std::string previousToken_;
};

}  // namespace zelvo::test
