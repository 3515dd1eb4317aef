#pragma once
// The application object's start-up on the virtual clock: the routes on a scripted transport,
// the device stand-ins scripted by their settings, and the player record's hand-over written
// down instead of read, so that the run leaves the state model as it found it.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Zelvo.h"
#include "ZelvoScene.h"
#include "core/assets/GameAssets.h"
#include "core/game/CommandsChainEnums.h"
#include "core/game/CommandsManager.h"
#include "game/utils/SavedLaunchSettings.h"
#include "game/utils/connections/RouteFixture.h"
#include "platform/display/Director.h"
#include "platform/json/Json.h"
#include "utils/baseComponents/KeyboardController.h"
#include "utils/globals/InterfaceVars.h"
#include "utils/globals/MainServerVars.h"

namespace zelvo::test {

using Json = platform::json::Json;

// The application object with the player record's hand-over written down.
class RecordingZelvo : public Zelvo {
public:
    using Zelvo::Zelvo;
    struct Handed {
        std::int64_t atMs;
        Json user;
    };
    std::vector<Handed> handed;

protected:
    void readUserRecord(const Json& user) override {
        handed.push_back({platform::core::Runtime::get().nowMs(), user});
    }
};

class StartupFixture : public RouteFixture {
protected:
    static constexpr const char* DEVICE_ID = "device-0042";

    void SetUp() override {
        RouteFixture::SetUp();
        saved_.emplace();
        stage_ = {InterfaceVars::STAGE_WIDTH, InterfaceVars::STAGE_HEIGHT};
        // The atlas keeper loads once per run: every start-up here gets a fresh one.
        GameAssets::dropInstance();
    }

    void TearDown() override {
        if (app) {
            if (app->scene()) app->scene()->removeFromParent(true);
            app->removeFromParent(true);
            app.reset();
        }
        CommandsManager::getInstance().unregister(CommandsChainEnums::WELCOME);
        KeyboardController::sWriteChat = false;
        saved_->restore();
        InterfaceVars::STAGE_WIDTH = stage_.first;
        InterfaceVars::STAGE_HEIGHT = stage_.second;
        GameAssets::dropInstance();
        RouteFixture::TearDown();
    }

    // Ends this run and begins a fresh one within the same test (a table of cases).
    void restart() {
        TearDown();
        fake = std::make_shared<FakeTransport>();
        SetUp();
    }

    // Makes and starts the application object; `devices` scripts the device stand-ins.
    void launch(Json devices = Json::object()) {
        ZelvoSettings settings;
        settings.apiBase = BASE;
        if (!devices.contains("device")) devices["device"] = {{"description", "Linux x86_64"}, {"uniqueId", DEVICE_ID}};
        settings.devices = devices;
        app = std::make_shared<RecordingZelvo>(director, settings);
        director.stage().addChild(app);
        app->start();
    }

    // The index of the first request to `path` (under the API base), or none.
    std::optional<std::size_t> requestTo(const std::string& path) const {
        for (std::size_t i = 0; i < fake->count(); ++i) {
            const std::string& url = fake->request(i).url;
            if (url.compare(0, std::string(BASE).size(), BASE) != 0) continue;
            const std::string rest = url.substr(std::string(BASE).size());
            if (rest.substr(0, rest.find('?')) == path) return i;
        }
        return std::nullopt;
    }

    // Answers the reports to the server as they go out, one after another as the command route
    // sends them (without atlases here, the asset loading reports every file); keeps them.
    void serveLogs() {
        for (bool served = true; served;) {
            served = false;
            for (std::size_t i = 0; i < fake->count(); ++i) {
                if (fake->request(i).url.find("/logs") == std::string::npos || !fake->at(i).open()) continue;
                logs.push_back(fake->request(i).form);
                fake->answer(i, 200, R"({"data": {"logged": true}})");
                served = true;
            }
            rt.runPosted();
        }
    }
    void advance(std::int64_t ms) {
        rt.advance(ms);
        serveLogs();
    }

    // Moves the clock in steps of 10 ms until a request to `path` is out (at most `limitMs`).
    std::size_t awaitRequest(const std::string& path, std::int64_t limitMs = 30000) {
        for (std::int64_t waited = 0; !requestTo(path) && waited < limitMs; waited += 10) advance(10);
        auto i = requestTo(path);
        if (!i) ADD_FAILURE() << "no request to " << path;
        return i.value_or(0);
    }

    void answer(const std::string& path, const Json& body) {
        fake->answer(awaitRequest(path), 200, platform::json::stringify(body));
        rt.runPosted();
    }

    // Fails every attempt of the requests to `path`, the repeats included.
    void failEvery(const std::string& path) {
        for (bool failed = true; failed;) {
            failed = false;
            for (std::size_t i = 0; i < fake->count(); ++i) {
                const std::string& url = fake->request(i).url;
                if (url.find(path) == std::string::npos || !fake->at(i).open()) continue;
                fake->fail(i);
                failed = true;
            }
            rt.runPosted();
        }
    }

    // The environment answer of the stand-in server, in short.
    static Json environment() {
        return {{"data", {{"serverPath", BASE}, {"facebookClientID", "4242"}, {"build", "12"}}}};
    }
    static Json guestAnswer() {
        return {{"data",
                 {{"share_object", {{"title", "Zelvo"}, {"description", "Play"}, {"url", "u"}, {"image", "i"}}},
                  {"flash_vars", {{"build", "77"}, {"resourceUrl", "http://127.0.0.1:9/res/"}}},
                  {"user", {{"id", 5}, {"facebook_id", nullptr}, {"name", "Guest"}}}}}};
    }
    static Json socialAnswer() {
        Json a = guestAnswer();
        a["data"]["user"]["facebook_id"] = "100200300";
        return a;
    }

    std::string loginValue(const std::string& key) const {
        auto i = requestTo("users/login");
        return i ? valueOf(fake->request(*i).form, key) : "<no login>";
    }

    // Moves the clock until the preloader has played out (at most `limitMs`).
    void playOut(std::int64_t limitMs = 20000) {
        for (std::int64_t waited = 0; app->mBackMovie()->parent() && waited < limitMs; waited += 10) advance(10);
    }

    platform::display::Director director{rt, 1100, 724};
    std::shared_ptr<RecordingZelvo> app;
    std::vector<platform::net::Params> logs;

private:
    std::optional<testsupport::SavedLaunchSettings> saved_;
    std::pair<int, int> stage_;
};

}  // namespace zelvo::test
