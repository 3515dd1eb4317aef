#pragma once
// The slot machine on the virtual clock: a display framework, the application object (for its
// sound service), the game screen with every panel (a test may put its own in place before
// `build()`), a current player, and a scripted transport for the spin requests.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Zelvo.h"
#include "game/gameViews/SpinWindows.h"
#include "game/utils/connections/FakeTransport.h"
#include "gameViews/Clouds/FreeSpinsCloudController.h"
#include "gameViews/Clouds/ZelvoStormCloudController.h"
#include "gameViews/GameMain.h"
#include "gameViews/PopupWindows/PopupWindowsController.h"
#include "gameViews/footer/Footer.h"
#include "gameViews/GameModel.h"
#include "gameViews/barrel/Barrel.h"
#include "platform/core/Runtime.h"
#include "platform/device/SocialSdk.h"
#include "platform/display/Director.h"
#include "platform/json/Json.h"
#include "platform/media/RecordingAudio.h"
#include "storage/GameStorage.h"
#include "storage/player/IPlayer.h"
#include "storage/player/IPlayerResources.h"
#include "storage/player/IPlayerSettings.h"
#include "storage/player/PlayerStorage.h"
#include "utils/EmbdedGraphick/EmbedSounds.h"
#include "utils/connections/HTTPConnect.h"
#include "utils/connections/Log.h"
#include "utils/globals/MainServerVars.h"
#include "utils/globals/WinningCombination.h"
#include "utils/globals/ZelvoReel.h"
#include "utils/globals/user/Player.h"
#include "utils/queue/TaskQueue.h"

namespace zelvo::test {

// A game screen whose panels a test may put in place before `initClass`.
class TestScreen : public GameMain {
public:
    using GameMain::barrel_;
    using GameMain::bonusGame_;
    using GameMain::chakraPanel_;
    using GameMain::footer_;
    using GameMain::friendsPopup_;
    using GameMain::userProfile_;
    int reLogins = 0;
    void ReLogin() override {
        ++reLogins;
        GameMain::ReLogin();
    }
    // The tournament skin switch, written down; with `fakeSkin` the calls stop there.
    std::vector<std::string> skinCalls;
    bool fakeSkin = false;
    void SetTournamentSkin() override {
        skinCalls.push_back("SetTournamentSkin");
        if (!fakeSkin) GameMain::SetTournamentSkin();
    }
    void DisableTournamentSkin(bool isRound) override {
        skinCalls.push_back(isRound ? "DisableTournamentSkin(true)" : "DisableTournamentSkin(false)");
        if (!fakeSkin) GameMain::DisableTournamentSkin(isRound);
    }
};

// How many times the recording sound output was told to play the named sound.
inline int soundPlays(const platform::media::RecordingAudio& audio, const std::string& name) {
    int n = 0;
    for (const auto& r : audio.recordsOf(EmbedSounds::pathOf(EmbedSounds::asset("Sound_" + name))))
        n += r.action == platform::media::RecordingAudio::Action::Play;
    return n;
}

// A barrel that only records what the machine asks of it, so that a test drives the notices.
class RecordingBarrel : public Barrel {
public:
    std::vector<std::string> calls;
    void startRotation(int direction, int start_slot) override {
        calls.push_back("start " + std::to_string(direction) + " " + std::to_string(start_slot));
    }
    void burrelStoped() override { calls.push_back("present"); }
};

class SlotFixture : public ::testing::Test {
protected:
    using Json = platform::json::Json;
    static constexpr const char* BASE = "http://127.0.0.1:9/api/";

    platform::core::Runtime rt{platform::core::ClockKind::Virtual};
    platform::display::Director director{rt, 1100, 724};
    Zelvo app;
    std::shared_ptr<FakeTransport> fake = std::make_shared<FakeTransport>();
    std::shared_ptr<TestScreen> screen = std::make_shared<TestScreen>();

    void SetUp() override {
        installed_.emplace(fake);
        previousBase_ = HTTPConnect::serverPath();
        HTTPConnect::serverPath(BASE);
        resetState();
        // A player record updates the current player in place: fields an earlier test's record
        // set (a social-network id, an avatar, a login bonus) would stay with player 7.
        GameStorage::getInstance().playerStorage()->forgetCurrent();
        player(1000, 25);
        screen->preInit();
        closePopups();
    }

    void TearDown() override {
        fake->failAll();
        rt.runPosted();
        installed_.reset();
        HTTPConnect::serverPath(previousBase_);
        GameStorage::getInstance().taskQueue()->clear();
        resetState();
        MainServerVars::vadar({});
        MainServerVars::barrelRotation(std::nan(""));  // as before any spin
    }

    // Builds the screen (after a test has put its own panels in place).
    void build() { screen->initClass(&director.stage()); }

    using GraphPosts = std::vector<std::pair<std::string, platform::device::SocialSdk::Params>>;
    // Records the Graph requests the SDK sends into `posts`, less the SDK's report of a publish
    // permission a post asked for, which is answered as granted, and less the analytics events
    // (posts to the app's "activities") and the SDK's reports of game-request dialogs, which go
    // unanswered.
    void recordGraphPosts(GraphPosts& posts) {
        app.socialSdk().transport([this, &posts](const std::string& method, const std::string& url,
                                                 const platform::device::SocialSdk::Params& params, auto reply) {
            if (url == app.socialSdk().graphBase() + "me/permissions") {
                rt.post([reply] { reply(200, R"({"success": true})", ""); });
                return;
            }
            if (url.size() >= 11 && url.compare(url.size() - 11, 11, "/activities") == 0) return;
            if (url == app.socialSdk().graphBase() + "me/apprequests") return;
            posts.push_back({method + " " + url, params});
        });
    }
    // Lets a share land: a session that may not publish yet asks for the permission (granted) and
    // posts again, a few turns of the clock later.
    void settleShare() {
        for (int turn = 0; turn < 5; ++turn) {
            rt.runPosted();
            rt.advance(1);
        }
    }

    static void resetState() {
        MainServerVars::user().spins(0);
        MainServerVars::user().winningSilver(0);
        MainServerVars::storm(false);
        MainServerVars::bankrupt_bonus(0);
        MainServerVars::balance_bonus(0);
        // The spin answers here carry chakra 0: a chakra an earlier test left would read as a
        // new one and open the new-chakra window at the spin's end.
        MainServerVars::user().chakraId(0);
        MainServerVars::user().current_chakra_id(0);
        MainServerVars::winningCombinations({});
        MainServerVars::zelvoReel(nullptr);
        MainServerVars::vadar(window({7, 7, 7, 7, 7}, {8, 8, 8, 8, 8}, {9, 9, 9, 9, 9}));
    }

    static void player(int silver, int rate, int showSilverPopup = 0, int zelvo = 0) {
        GameStorage::getInstance().playerStorage()->createCurrentPlayer(
            Json{{"id", 7}, {"silver", silver}, {"zelvo", zelvo},
                 {"setting", {{"rate", rate}, {"show_silver_popup", showSilverPopup}}}});
    }
    static std::shared_ptr<IPlayer> current() { return GameStorage::getInstance().playerStorage()->current(); }
    static int silver() { return current()->resources()->silver(); }

    // The reel window of three lines of five symbols (drum d: [third[d], second[d], fist[d]]).
    static MainServerVars::Vadar window(std::vector<int> fist, std::vector<int> second, std::vector<int> third) {
        return MainServerVars::buildVadar(Json{{"fistLine", fist}, {"secondLine", second}, {"thirdLine", third}});
    }

    // A spin answer as the server sends it (the window as its three lines).
    struct Answer {
        std::vector<int> fist = {2, 3, 4, 5, 6};
        std::vector<int> second = {6, 5, 4, 3, 2};
        std::vector<int> third = {7, 8, 9, 7, 8};
        std::vector<Json> wins;
        bool storm = false;
        int balance = 0;
        int bankrupt = 0;
        int spins = 0;
        int totalSilver = 1000;
        int totalZelvo = 0;
        int winningSilver = 0;
        Json zelvoReal = nullptr;
        Json offer = nullptr;  // "free_spin_button", when given

        void lines(std::vector<int> f, std::vector<int> s, std::vector<int> t) {
            fist = std::move(f);
            second = std::move(s);
            third = std::move(t);
        }
        MainServerVars::Vadar vadar() const { return window(fist, second, third); }
        Json data() const {
            Json data = {{"fistLine", fist},          {"secondLine", second},      {"thirdLine", third},
                         {"winningCombinations", wins}, {"isZelvoStorm", storm},     {"balance_bonus", balance},
                         {"bankrupt_bonus", bankrupt}, {"freeSpins", spins},        {"totalSilver", totalSilver},
                         {"totalZelvo", totalZelvo},   {"totalWinningSilver", winningSilver},
                         {"totalWinningZelvo", 0},     {"chakraId", 0}};
            if (!zelvoReal.is_null()) data["zelvoReal"] = zelvoReal;
            if (!offer.is_null()) data["free_spin_button"] = offer;
            return data;
        }
    };

    // Transfer i answers the spin; its handler writes the state before the request completes.
    void answerSpin(std::size_t i, const Answer& a) {
        fake->answer(i, 200, Json{{"data", a.data()}}.dump());
        rt.runPosted();
    }

    static bool endsWith(const std::string& text, const std::string& end) {
        return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
    }
    // The spin requests sent so far (other commands, such as logs, share the transport).
    std::vector<std::size_t> spinRequests() const {
        std::vector<std::size_t> found;
        for (std::size_t i = 0; i < fake->count(); ++i)
            if (endsWith(fake->request(i).url, "vadar")) found.push_back(i);
        return found;
    }
    std::size_t lastSpin() const {
        const auto found = spinRequests();
        return found.empty() ? 0 : found.back();
    }
    // Fails the open spin request and every repeat of it.
    void failSpin() {
        for (int guard = 0; guard < 10; ++guard) {
            const std::size_t i = lastSpin();
            if (!fake->at(i).open()) break;
            fake->fail(i);
            rt.runPosted();
        }
    }
    // The records of the logs sent to the server so far.
    std::vector<Json> logsSent() const {
        std::vector<Json> logs;
        for (std::size_t i = 0; i < fake->count(); ++i) {
            if (!endsWith(fake->request(i).url, "logs")) continue;
            Json record = Json::object();
            for (const auto& [k, v] : fake->request(i).form) record[k] = v;
            logs.push_back(record);
        }
        return logs;
    }

    std::shared_ptr<GameModel> model() const { return screen->model(); }
    void closePopups() {
        const auto popups = screen->popupWindows();
        while (popups && popups->popupOpen()) popups->dellPopub(popups->windows().back());
    }

    // Display frames at 48 per second.
    void frames(int n) {
        const std::int64_t target = rt.frameCount() + n;
        while (rt.frameCount() < target) rt.advance(1);
    }
    void ms(std::int64_t n) { rt.advance(n); }
    // Runs the clock until the machine is back in "stop" (at most `limitMs`), pressing through the
    // windows the spin opens.
    bool runUntilStop(std::int64_t limitMs = 30000) {
        for (std::int64_t t = 0; t < limitMs && model()->isBarrelLocked(); t += 10) {
            pressThroughSpinWindows(*screen, director.stage());
            ms(10);
        }
        return !model()->isBarrelLocked();
    }
    // Spins and runs the clock until every drum stands.
    void spinUntilStand(const Answer& answer, int direction) {
        screen->startRotation(direction);
        answerSpin(lastSpin(), answer);
        for (int t = 0; t < 20000 && model()->gameState() == "barrel_move"; ++t) ms(1);
        ASSERT_NE(model()->gameState(), "barrel_move");
    }

    // What the footer and the clouds show.
    using SpinLook = ButtonSpinVersion2::State;
    std::pair<SpinLook, SpinLook> spinButtons() const {
        const auto& pair = *screen->footer()->buttonsSpin();
        return {pair.leftButton()->state(), pair.rightButton()->state()};
    }
    // A spin shows on the buttons: one of them chosen, neither up.
    bool footerSpinning() const {
        const auto [blue, red] = spinButtons();
        return blue != SpinLook::Up && red != SpinLook::Up && (blue == SpinLook::Choosen || red == SpinLook::Choosen);
    }
    bool stormLook() const { return spinButtons() == std::make_pair(SpinLook::Choosen, SpinLook::Choosen); }
    int shownSilverWin() const { return screen->footer()->betAndWin()->win().model()->mWin(); }
    int shownZelvo() const { return screen->footer()->betAndWin()->zelvoWin().model()->mWin(); }
    int shownSpins() const { return screen->footer()->buttonsSpin()->leftButton()->spins(); }
    // A cloud is there and not on its way out.
    static bool shown(const BaseCloudController& cloud) { return cloud.exists() && !cloud.model()->removing(); }

    // Counts "barrel_stoped".
    int stops = 0;
    void countStops() {
        model()->addEventListener(GameModel::BARREL_STOPPED, [this] { ++stops; });
    }

private:
    std::optional<InstalledTransport> installed_;
    std::string previousBase_;
};

}  // namespace zelvo::test
