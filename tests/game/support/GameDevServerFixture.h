#pragma once
// The client in this process against the stand-in game server on 127.0.0.1: the virtual clock,
// the display with a headless painter, HTTP, pictures, the application object and a game screen.
// Each test starts on a reset server with no live channel, no share posts and no avatars; the
// launch settings it changes are put back after it. The social-network SDK's Graph requests go to
// the stand-in's Graph API (no session: a test logs the SDK in when it needs a user).

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "Zelvo.h"
#include "core/assets/DynamicAssets.h"
#include "core/server/PresetEnums.h"
#include "core/server/ServerFactory.h"
#include "game/gameViews/GeneratedArt.h"
#include "game/utils/SavedLaunchSettings.h"
#include "gameViews/GameMain.h"
#include "platform/display/Director.h"
#include "platform/media/ImageDecoder.h"
#include "platform/media/StandardFetcher.h"
#include "platform/net/HttpClient.h"
#include "platform/render/DisplayRenderer.h"
#include "support/DevServer.h"
#include "utils/ReadFlashVars.h"
#include "utils/connections/HTTPConnect.h"
#include "utils/connections/HttpTransport.h"
#include "utils/connections/SoketConnect.h"
#include "utils/connections/serverBridges/ResponseUsers.h"
#include "utils/globals/MainServerVars.h"
#include "utils/loader/AvatarLoader.h"
#include "utils/settings/ZelvoSettings.h"
#include "utils/sharing/SharingObjectManager.h"

namespace zelvo::test {

class GameDevServerFixture : public ::testing::Test {
protected:
    using Json = platform::json::Json;

    static void SetUpTestSuite() { loadGeneratedArt(); }

    void SetUp() override {
        server.reset();
        server.control("POST", "live/reset");
        previousTransport_ = HttpTransport::install(nullptr);
        ReadFlashVars::builtInServerPath(server.url("/"));
        SoketConnect::socket(nullptr);
        SharingObjectManager::getInstance().clear();
        AvatarLoader::dropInstance();
        DynamicAssets::dropInstance();
        MainServerVars::start_bonus(nullptr);
        app.platform("android");
    }
    void TearDown() override {
        screen->dispose();
        SoketConnect::socket(nullptr);
        rt.waitFor([] { return HTTPConnect::connect().queued() == 0; }, 5000);
        HttpTransport::install(previousTransport_);
        saved_.restore();
        SharingObjectManager::getInstance().clear();
        AvatarLoader::dropInstance();
        // Its transfers still running went to this test's fetcher, which goes with the test.
        DynamicAssets::dropInstance();
        MainServerVars::start_bonus(nullptr);
    }

    // Sends a preset request and waits for its answer; none when it failed.
    std::optional<Json> ask(const RequestPreset& preset, const Json& params = Json::object()) {
        std::optional<Json> answer;
        bool failed = false;
        auto request = ServerFactory::getInstance().createByPreset(preset);
        for (const auto& [key, value] : params.items()) request->addParam(key, value);
        request->setOnSuccess([&](const ResponseEnvelope& envelope) { answer = envelope.record(); })
            .setOnFail([&](const Json&) { failed = true; })
            .start();
        EXPECT_TRUE(rt.waitFor([&] { return answer || failed; }, 5000));
        return answer;
    }

    // The environment, then the guest login of that device, its player record handled as the
    // start-up handles it; the record as the server sent it (null when a request failed).
    Json login(const std::string& device) {
        ReadFlashVars reader;
        const auto environment = ask(PresetEnums::GET_ENV);
        EXPECT_TRUE(environment);
        if (!environment) return nullptr;
        reader.parse((*environment)["data"]);
        const auto answer = ask(PresetEnums::USER_LOGIN, {{"platform", "android"},
                                                          {"about_device", "{}"},
                                                          {"device_id", device},
                                                          {"push_token", device}});
        EXPECT_TRUE(answer);
        if (!answer) return nullptr;
        reader.parse((*answer)["data"]["flash_vars"]);
        ResponseUsers().parseResponse((*answer)["data"]["user"]);
        return (*answer)["data"]["user"];
    }

    testsupport::DevServer& server = testsupport::DevServer::shared();
    platform::core::Runtime rt{platform::core::ClockKind::Virtual};
    platform::display::Director director{rt, 1100, 724};
    platform::net::HttpClient http{rt};
    platform::media::ImageDecoder decoder{rt, 2};
    platform::media::StandardFetcher fetcher{rt};
    platform::render::Renderer renderer{platform::render::RendererOptions{platform::render::TargetKind::Headless, 1100, 724}};
    platform::render::DisplayRenderer painter{renderer};
    static ZelvoSettings settingsFor(testsupport::DevServer& devServer) {
        ZelvoSettings settings;
        settings.devices = Json{{"social", {{"graphBase", devServer.url("/graph/")}}}};
        return settings;
    }
    Zelvo app{settingsFor(server)};
    std::shared_ptr<GameMain> screen = std::make_shared<GameMain>();

private:
    testsupport::SavedLaunchSettings saved_;
    std::shared_ptr<HttpTransport> previousTransport_;
};

}  // namespace zelvo::test
