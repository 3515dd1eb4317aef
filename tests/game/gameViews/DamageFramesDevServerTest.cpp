// The client as main() builds it, on the virtual clock against the stand-in server, every frame
// drawn two ways at its drawing time: as the host draws it (only what changed, onto the last
// frame) and the whole stage anew by a second renderer. The two pictures must be the same to the
// last pixel through spins with wins, count-ups and flying points, a storm, a window opening and
// closing, the friends panel scrolled and the tournaments window scrolled. Set ZELVO_SCREEN_SHOTS
// to a folder to keep a frame of each (damage_spin.png, damage_window.png, damage_friends.png,
// damage_tournaments.png) and, on a difference, both pictures (damage_whole.png, damage_drawn.png).
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "game/utils/SavedLaunchSettings.h"
#include "utils/globals/InterfaceVars.h"
#include "Zelvo.h"
#include "ZelvoScene.h"
#include "core/assets/GameAssets.h"
#include "gameViews/GameMain.h"
#include "gameViews/GameModel.h"
#include "gameViews/PopupWindows/PopupWindowsController.h"
#include "gameViews/PopupWindows/Score/components/Pages/ScoreScrollPanel.h"
#include "gameViews/StageFriendList/FreandScrollPanel/ButtonDown.h"
#include "gameViews/StageFriendList/FreandsOrStrangers/FreandsOrStrangersController.h"
#include "gameViews/StageFriendList/FreandsOrStrangers/FreandsOrStrangersModel.h"
#include "gameViews/StageFriendList/StageFreandsController.h"
#include "gameViews/StageFriendList/commands/SwitchFSTabCommand.h"
#include "gameViews/tournament/windows/CTournamentWindow.h"
#include "gameViews/tournament/windows/VTournamentWindow.h"
#include "platform/core/Runtime.h"
#include "platform/device/DeviceSettings.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/media/AudioMixer.h"
#include "platform/media/ImageDecoder.h"
#include "platform/media/StandardFetcher.h"
#include "platform/net/HttpClient.h"
#include "platform/display/Director.h"
#include "platform/render/DisplayRenderer.h"
#include "platform/render/Renderer.h"
#include "storage/GameStorage.h"
#include "storage/player/PlayerStorage.h"
#include "storage/player/PlayerVO.h"
#include "support/DevServer.h"
#include "utils/bitmap/BitmapUtils.h"
#include "utils/connections/SoketConnect.h"
#include "utils/settings/ZelvoSettings.h"

namespace zelvo {
namespace {

namespace fs = std::filesystem;
using platform::json::Json;
using platform::render::Pixels;
using testsupport::DevServer;
using Clock = std::chrono::steady_clock;

constexpr int kKeyRight = 39;
constexpr int kKeyEscape = 27;

// Every spin a win on the middle line, with silver enough for all of them.
const Json kWinningSpin = {{"fistLine", {2, 4, 5, 6, 7}},
                           {"secondLine", {3, 3, 3, 2, 4}},
                           {"thirdLine", {6, 0, 8, 1, 2}},
                           {"totalSilver", 1000000}};

class DamageFramesDevServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        saved_.emplace();
        stage_ = {InterfaceVars::STAGE_WIDTH, InterfaceVars::STAGE_HEIGHT};
        server.reset();
        server.control("POST", "game/bonus", Json{{"kind", nullptr}, {"times", 100000}});
        server.control("POST", "game/vadar", Json{{"answer", kWinningSpin}, {"times", 100000}});
        SoketConnect::socket(nullptr);
        GameAssets::dropInstance();
        const fs::path settingsFile = fs::temp_directory_path() / ("damage-frames-" + std::to_string(getpid()) + ".json");
        std::ofstream(settingsFile) << Json{{"apiBase", server.url("/")},
                                            {"liveHost", "127.0.0.1"},
                                            {"livePort", server.port()},
                                            {"graphBase", server.url("/graph/")},
                                            {"display", "headless"},
                                            {"devices", {{"device", {{"description", "Linux x86_64"},
                                                                     {"uniqueId", "damage-" + std::to_string(getpid())}}}}}}
                                           .dump(2);
        ZelvoSettings settings = ZelvoSettings::fromFile(settingsFile.string());
        fs::remove(settingsFile);
        platform::device::DeviceSettings::setGlobal(platform::device::DeviceSettings(settings.deviceSettings()));
        runtime = std::make_unique<platform::core::Runtime>(platform::core::ClockKind::Virtual);
        director = std::make_unique<platform::display::Director>(*runtime, 1100, 724);
        renderer = std::make_unique<platform::render::Renderer>(
            platform::render::RendererOptions{platform::render::TargetKind::Headless, 1100, 724});
        damaged = std::make_unique<platform::render::DisplayRenderer>(*renderer);
        damaged->serveRenderTextures();
        damaged->damageTracking(true);
        whole = std::make_unique<platform::render::DisplayRenderer>(*renderer);
        whole->damageTracking(true);  // every capture draws the whole stage onto a canvas
        director->frameRenderer([this](platform::display::Stage& stage) { drawBothWays(stage); });
        BitmapUtils::renderer(damaged.get());
        http = std::make_unique<platform::net::HttpClient>(*runtime);
        audio = std::make_unique<platform::media::AudioMixer>();
        decoder = std::make_unique<platform::media::ImageDecoder>(*runtime);
        fetcher = std::make_unique<platform::media::StandardFetcher>(*runtime, http.get());
        app = Zelvo::create(*director, settings);
        // Start-up: preloader, login, the game screen, until the drums can spin.
        ASSERT_TRUE(runUntil([] { return canSpin(); }, false)) << "the game screen did not come up";
    }

    void TearDown() override {
        SoketConnect::socket(nullptr);
        if (app && app->scene()) app->scene()->removeFromParent(true);
        if (app) app->removeFromParent(true);
        app.reset();
        GameAssets::dropInstance();
        fetcher.reset();
        decoder.reset();
        audio.reset();
        http.reset();
        BitmapUtils::renderer(nullptr);
        if (director) director->frameRenderer(nullptr);
        whole.reset();
        damaged.reset();
        renderer.reset();
        director.reset();
        runtime.reset();
        // The client's start-up writes the launch settings and the stage's size: put them back for
        // the tests that follow.
        if (saved_) saved_->restore();
        InterfaceVars::STAGE_WIDTH = stage_.first;
        InterfaceVars::STAGE_HEIGHT = stage_.second;
    }

    std::optional<testsupport::SavedLaunchSettings> saved_;
    std::pair<int, int> stage_{};

    // One frame of the runtime.
    void frame(bool compare = true) {
        comparing = compare;
        const std::int64_t f = runtime->frameCount();
        for (int ms = 0; ms < 1000 && runtime->frameCount() == f; ++ms) runtime->advance(1);
    }
    // The frame's drawing: the damage onto the last frame, as the host draws it, and, when
    // comparing, the whole stage anew, which must give the same picture.
    void drawBothWays(platform::display::Stage& stage) {
        if (damaged->renderStage(stage)) renderer->present();
        if (!comparing || mismatches > 0) return;
        ++compared;
        const Pixels want = whole->captureStage(stage);
        const Pixels got = damaged->lastFrame();
        ASSERT_EQ(want.width, got.width);
        ASSERT_EQ(want.height, got.height);
        for (int y = 0; y < want.height; ++y)
            for (int x = 0; x < want.width; ++x)
                if (want.at(x, y) != got.at(x, y)) {
                    ++mismatches;
                    ADD_FAILURE() << "frame " << compared << " (" << step << "): pixel (" << x << ", " << y << ") is "
                                  << std::hex << got.at(x, y) << ", drawn whole " << want.at(x, y);
                    if (const char* dir = std::getenv("ZELVO_SCREEN_SHOTS")) {
                        platform::render::savePng(want, std::string(dir) + "/damage_whole.png");
                        platform::render::savePng(got, std::string(dir) + "/damage_drawn.png");
                    }
                    return;
                }
    }
    // With ZELVO_SCREEN_SHOTS set to a folder, the last frame drawn is kept there as `name`.
    void keepShot(const std::string& name) {
        if (const char* dir = std::getenv("ZELVO_SCREEN_SHOTS"))
            platform::render::savePng(damaged->lastFrame(), std::string(dir) + "/" + name);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    // Frames until `done` holds (two minutes of the real clock at most: the server answers on it).
    bool runUntil(const std::function<bool()>& done, bool compare = true) {
        const auto deadline = Clock::now() + std::chrono::seconds(120);
        while (!done()) {
            if (Clock::now() > deadline) return false;
            frame(compare);
        }
        return true;
    }

    static bool popupOpen() {
        auto main = GameMain::main();
        auto popups = main ? main->popupWindows() : nullptr;
        return popups && popups->popupOpen();
    }
    static bool canSpin() {
        auto main = GameMain::main();
        return main && main->model() && !main->model()->isBarrelLocked() && !popupOpen();
    }
    void key(int code) {
        director->stage().keyDown(static_cast<std::uint32_t>(code));
        director->stage().keyUp(static_cast<std::uint32_t>(code));
    }
    void tap(platform::display::DisplayObject& object) {
        const auto box = object.getBounds(nullptr);
        const double x = box.x + box.width / 2, y = box.y + box.height / 2;
        director->stage().pointerDown(x, y, 0, true);
        director->stage().pointerUp(x, y, 0, true);
    }
    // A spin from the press to the drums standing again, and the count-ups after it. (The key is
    // pressed again while the drums stand: a tutorial's first notice takes the first press.)
    void spin() {
        int waited = 0;
        ASSERT_TRUE(runUntil([&] {
            if (canSpin() && waited++ % 24 == 0) key(kKeyRight);
            return !canSpin();
        }));
        ASSERT_TRUE(runUntil([this] {
            if (popupOpen()) key(kKeyEscape);
            return canSpin();
        }));
        frames(96);
    }

    DevServer& server = DevServer::shared();
    std::unique_ptr<platform::core::Runtime> runtime;
    std::unique_ptr<platform::display::Director> director;
    std::unique_ptr<platform::render::Renderer> renderer;
    std::unique_ptr<platform::render::DisplayRenderer> damaged;
    std::unique_ptr<platform::render::DisplayRenderer> whole;
    std::unique_ptr<platform::net::HttpClient> http;
    std::unique_ptr<platform::media::AudioMixer> audio;
    std::unique_ptr<platform::media::ImageDecoder> decoder;
    std::unique_ptr<platform::media::StandardFetcher> fetcher;
    std::shared_ptr<Zelvo> app;
    std::string step;
    bool comparing = false;
    int compared = 0;
    int mismatches = 0;
};

template <class T>
std::shared_ptr<T> findIn(platform::display::DisplayObject& root) {
    if (auto found = std::dynamic_pointer_cast<T>(root.self())) return found;
    if (auto* c = root.asContainer())
        for (const auto& child : c->children())
            if (auto found = findIn<T>(*child)) return found;
    return nullptr;
}

TEST_F(DamageFramesDevServerTest, DamageDrawnFramesEqualWholeFramesThroughSpinsWindowsAndScrolls) {
    step = "at rest";
    frames(24);

    step = "a winning spin";
    spin();
    keepShot("damage_spin.png");
    step = "a storm";
    Json storm = kWinningSpin;
    storm["isZelvoStorm"] = true;
    server.control("POST", "game/vadar", Json{{"answer", storm}, {"times", 1}});
    spin();

    step = "a window opening and closing";
    GameMain::main()->popupWindows()->createPopub(PopupWindowsController::ERROR_POPUP,
                                                  Json{{"message", "Oops!<br>Something<br>went wrong."}});
    frames(36);
    keepShot("damage_window.png");
    key(kKeyEscape);
    ASSERT_TRUE(runUntil([] { return !popupOpen(); }));
    frames(36);

    step = "the friends panel scrolled";
    auto& storage = *GameStorage::getInstance().playerStorage();
    PlayerStorage::PlayerList friends;
    for (int i = 0; i < 14; ++i) {
        auto player = std::make_shared<PlayerVO>();
        player->parseServerResponse(Json{{"id", 990001 + i}, {"name", "Friend " + std::to_string(i)}, {"in_game", true},
                                         {"is_friend", true}, {"is_online", i % 2 == 0}, {"zelvo", 100 * i}});
        friends.push_back(player);
    }
    storage.batchAdd(friends);
    const auto& tabs = GameMain::main()->stageFreands()->tabs();
    tabs->model()->state(SwitchFSTabCommand::FREAND);
    frames(24);
    auto down = findIn<ButtonDown>(*GameMain::main()->stageFreands()->view());
    ASSERT_TRUE(down);
    for (int i = 0; i < 4; ++i) {
        tap(*down);
        frames(12);
    }
    keepShot("damage_friends.png");

    step = "the tournaments window scrolled";
    for (int i = 0; i < 8; ++i)
        server.control("POST", "game/tournaments",
                       Json{{"id", 7100 + i}, {"title", "Cup " + std::to_string(i)}, {"silver_jackpot", 1000 * (i + 1)}});
    GameMain::main()->popupWindows()->createPopub(PopupKind::of<CTournamentWindow>(), Json{{"selected", 0}});
    auto view = [] {
        const auto popup = GameMain::main()->popupWindows()->checkExist(PopupKind::of<CTournamentWindow>());
        return popup ? std::dynamic_pointer_cast<VTournamentWindow>(popup->view()) : nullptr;
    };
    ASSERT_TRUE(runUntil([&] {
        const auto v = view();
        return v && v->list() && v->list()->maxVerticalScrollPosition() > 0;
    }));
    frames(24);
    const auto list = view()->list();
    for (int i = 0; i < 24; ++i) {
        list->verticalScrollPosition(std::min(list->maxVerticalScrollPosition(), list->verticalScrollPosition() + 9.5));
        frame();
    }
    keepShot("damage_tournaments.png");
    key(kKeyEscape);
    ASSERT_TRUE(runUntil([] { return !popupOpen(); }));
    frames(24);

    EXPECT_EQ(mismatches, 0);
    EXPECT_GT(compared, 500);
    RecordProperty("frames_compared", compared);
    for (const auto& player : friends) storage.remove(player);
}

}  // namespace
}  // namespace zelvo
