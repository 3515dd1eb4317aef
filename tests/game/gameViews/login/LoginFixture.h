#pragma once
// The login component in a started client on the virtual clock: the start-up is played out to
// the login screen (or to the game screen), the routes run on a scripted transport and the live
// channel is a stand-in that sends nothing.

#include <memory>
#include <optional>
#include <string>

#include "game/fixtures/Fixtures.h"
#include "game/startup/StartupFixture.h"
#include "gameViews/GameMain.h"
#include "gameViews/login/CLoginComponent.h"
#include "gameViews/login/VLoginComponent.h"
#include "utils/connections/SoketConnect.h"
#include "utils/connections/SoketIoClient.h"

namespace zelvo::test {

// A live channel that makes no connection.
class QuietLiveChannel : public SoketIoClient {
public:
    void sendRequest(const std::string&, const Json&) override {}
};

class LoginFixture : public StartupFixture {
protected:
    void SetUp() override {
        StartupFixture::SetUp();
        SoketConnect::socket(std::make_shared<QuietLiveChannel>());
        SoketIoClient::isEnable(true);
    }
    void TearDown() override {
        StartupFixture::TearDown();
        SoketConnect::socket(nullptr);
        SoketIoClient::isEnable(true);
    }

    // The client started with the social SDK scripted by `social`, on the login screen: the
    // start-up login is refused.
    void toLoginScreen(Json social = Json{{"supported", true}, {"login", {{"outcome", "cancelled"}}}}) {
        launch({{"social", social}});
        answer("users/flash-vars", environment());
        answer("users/login", refused());
        playOut();
        ASSERT_EQ(login()->state(), CLoginComponent::LOGIN_STATE);
        firstLogin = login();
    }

    // The client started as a guest and on the game screen.
    void toGameScreen() {
        launch();
        answer("users/flash-vars", environment());
        answer("users/login", guestAnswer());
        playOut();
    }

    std::shared_ptr<CLoginComponent> login() const { return GameMain::main()->loginComponent(); }
    template <class Screen>
    std::shared_ptr<Screen> shown(const std::shared_ptr<CLoginComponent>& component) const {
        return std::dynamic_pointer_cast<Screen>(component->view()->current());
    }

    // The requests to `path`, oldest first.
    std::vector<std::size_t> requestsTo(const std::string& path) const {
        std::vector<std::size_t> out;
        for (std::size_t i = 0; i < fake->count(); ++i) {
            const std::string& url = fake->request(i).url;
            if (url.rfind(BASE, 0) != 0) continue;
            const std::string rest = url.substr(std::string(BASE).size());
            if (rest.substr(0, rest.find('?')) == path) out.push_back(i);
        }
        return out;
    }
    // The newest request to `path` still waiting for its answer, after the clock moved on a little.
    std::optional<std::size_t> pendingTo(const std::string& path) {
        advance(10);
        for (auto i : requestsTo(path))
            if (fake->at(i).open()) return i;
        return std::nullopt;
    }
    std::string sent(std::size_t i, const std::string& key) const { return valueOf(fake->request(i).form, key); }
    // Answers the waiting login request; its index.
    std::size_t answerLogin(const Json& body) {
        auto i = pendingTo("users/login");
        EXPECT_TRUE(i) << "no login request waits";
        if (!i) return 0;
        fake->answer(*i, 200, platform::json::stringify(body));
        rt.runPosted();
        return *i;
    }

    static Json refused(Json errors = Json{{"login", "no such player"}}) {
        return {{"data", {{"share_object", {{"title", "Zelvo"}}}, {"errors", errors}}}};
    }
    // An accepted login with the recorded player and the launch parameter "build".
    static Json accepted(int build) {
        Json user = fixtures::load("login_answer.json")["data"]["user"];
        return {{"data",
                 {{"share_object", {{"title", "Zelvo"}, {"description", "Play"}, {"url", "u"}, {"image", "i"}}},
                  {"flash_vars", {{"build", std::to_string(build)}}},
                  {"user", user}}}};
    }

    std::shared_ptr<CLoginComponent> firstLogin;
};

}  // namespace zelvo::test
