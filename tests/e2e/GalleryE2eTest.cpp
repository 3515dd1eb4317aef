// The gallery: the built client, headless, against the stand-in server, takes a picture of each
// screen and window a player meets, once as a phone (1100 x 724) and once as an iPad (965 x 724):
// the preloader, the welcome bonus, the received gifts, the game screen at rest and spinning, the
// silver shop, the amulet store, the leaderboard's tabs, the tournaments window, the friends
// panel's tabs, the bottom-left menu, the pay table, the feedback form and the good-points award.
// The pictures go to <gallery>/phone/ and <gallery>/ipad/, numbered in the order they are taken
// (<gallery> is ZELVO_GALLERY_DIR, by default tests/e2e/gallery in the build folder; scripts/gallery
// sets it to build/gallery and writes the page that shows them side by side).
//
// The run fails when any picture a screen asked for did not load, did not decode or was not in
// its atlas (the client's debug trace names each one), and prints the client's peak resident
// memory over the whole tour against its budget (150 MB with every window opened once). The stand-in art's places are checked in the pictures: the amulet
// badges at their boxes, the corner switches whole on the stage, the tournament label's cube
// clear of its text, the friends panel's tabs light under their dark labels, no words on the big
// windows' backgrounds.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "support/GoodZelvoAward.h"

#include "ClientRun.h"
#include "GatedRun.h"
#include "Screens.h"

namespace {

using namespace e2e;
using namespace e2e::screens;
using testsupport::DevServer;

constexpr long kMemoryBudgetKb = 150 * 1024;

fs::path galleryDir() {
    const char* dir = std::getenv("ZELVO_GALLERY_DIR");
    return dir && *dir ? fs::path(dir) : outputDir() / "gallery";
}

struct Device {
    std::string folder;       // the gallery's folder of the device
    std::string description;  // the system description the client is given
    int width;                // its stage width
};

// The pictures of a tour, NN-name.png in the device's folder.
class Pictures {
public:
    explicit Pictures(fs::path dir) : dir_(std::move(dir)) {
        fs::create_directories(dir_);
        for (const auto& entry : fs::directory_iterator(dir_))
            if (entry.path().extension() == ".png") fs::remove(entry.path());
    }
    // The script's lines of the picture `name` ("NN-what", NN its place in the tour), `frames`
    // frames on.
    std::string operator()(const std::string& name, int frames = 24) {
        all_.push_back(dir_ / (name + ".png"));
        return "frames " + std::to_string(frames) + "\nshot " + all_.back().string() + "\n";
    }
    fs::path at(const std::string& name) const { return dir_ / (name + ".png"); }
    const std::vector<fs::path>& all() const { return all_; }

private:
    fs::path dir_;
    std::vector<fs::path> all_;
};

// Writes the client's settings for a guest of `deviceId` on the device; their path.
fs::path deviceSettings(DevServer& server, const Device& device, const fs::path& file, const std::string& deviceId) {
    writeSettings(server, file, deviceId);
    std::ifstream in(file);
    Json written = Json::parse(in);
    written["devices"]["device"]["description"] = device.description;
    std::ofstream(file) << written.dump(2);
    return file;
}

// The failed pictures and atlases a client's trace names.
std::vector<std::string> failedPictures(const fs::path& trace) {
    std::vector<std::string> failed = linesWith(trace, "picture failed: ");
    for (const char* kind : {"AssetManager: ioError", "AssetManager: securityError"})
        for (auto& line : linesWith(trace, kind)) failed.push_back(std::move(line));
    return failed;
}

// The share of an area's pixels within 30 of a colour.
double shareNear(const platform::canvas::BitmapData& picture, const Area& area, std::uint32_t rgb) {
    return double(pixelsNear(picture, area, rgb, 30)) / double(area.width * area.height);
}

// An amulet badge drawn at its box: its colour fills much of the box centred on `centre` and
// hardly any of the ring around it, as wide again.
void expectBadgeAt(const platform::canvas::BitmapData& picture, Place centre, int side, std::uint32_t rgb,
                   const std::string& what) {
    const Area box{centre.x - side / 2, centre.y - side / 2, side, side};
    const Area around{centre.x - side, centre.y - side, 2 * side, 2 * side};
    const long inside = pixelsNear(picture, box, rgb, 30);
    EXPECT_GT(inside, side * side / 5) << what << ": the badge in its " << side << " px box";
    EXPECT_LT(pixelsNear(picture, around, rgb, 30) - inside, side * side / 20) << what << ": the badge spills out of its box";
}

// Where an area of the friends panel in the phone stage's pictures stands in the stage's: the panel
// follows the right edge by only four fifths of a narrower stage's difference.
Area friendsPanel(const Stage& stage, Area a) {
    a.x -= (1100 - stage.width()) * 4 / 5;
    return stage.pictureLeft(a);
}
Area friendsTabs(const Stage& stage, int x) { return friendsPanel(stage, {x, 184, 100, 36}); }

// The stand-in art at its places in the tour's pictures (phone-stage places, moved for the stage).
void checkPlaces(const Pictures& shot, const Stage& stage) {
    const auto game = readPng(shot.at("06-game-screen"));
    const auto gifts = readPng(shot.at("05-gifts-received"));
    const auto award = readPng(shot.at("21-good-points-award"));
    ASSERT_TRUE(game && gifts && award);
    const int w = stage.pictureWidth(), h = 724;
    // Badges: the profile panel's (a big avatar's middle badge, the worn talisman 41), a friend
    // row's (small), a received gift's row (middle) and the award window's big amulet.
    constexpr std::uint32_t kAmulet41 = 0x6A4AA0;
    const Area profile = stage.pictureRight({935, 59, 0, 0}), friendRow = friendsPanel(stage, {896, 298, 0, 0});
    expectBadgeAt(*game, {profile.x, profile.y}, 38, kAmulet41, "the profile panel");
    expectBadgeAt(*game, {friendRow.x, friendRow.y}, 28, kAmulet41, "a friend's row");
    const Area giftRow = stage.pictureCentred({227, 186, 0, 0});
    expectBadgeAt(*gifts, {giftRow.x, giftRow.y}, 38, kAmulet41, "a received gift's row");
    expectBadgeAt(*award, {557, 364}, 78, 0x30C060, "the good-points award's amulet 33");
    // No words on the big window's background: the gifts window's middle, below its two rows,
    // holds no white.
    EXPECT_LT(pixelsNear(*gifts, stage.pictureCentred({350, 320, 400, 100}), 0xFFFFFF, 40), 20) << "words on the background";
    // The corner switches, on, whole on the stage: each fills its 34 px place, and nothing of
    // them reaches the stage's right or bottom edge.
    constexpr std::uint32_t kSoundOn = 0x30A050, kMusicOn = 0x3080C0;
    EXPECT_GT(shareNear(*game, {w - 40, h - 40, 34, 34}, kSoundOn), 0.3) << "the sound switch";
    EXPECT_GT(shareNear(*game, {w - 80, h - 40, 34, 34}, kMusicOn), 0.3) << "the music switch";
    for (std::uint32_t rgb : {kSoundOn, kMusicOn}) {
        EXPECT_EQ(pixelsNear(*game, {w - 3, h - 60, 3, 60}, rgb, 30), 0) << "a switch cut at the right edge";
        EXPECT_EQ(pixelsNear(*game, {w - 100, h - 3, 100, 3}, rgb, 30), 0) << "a switch cut at the bottom edge";
    }
    // The tournament label ("OPEN") under the top panel's tournament button: its cube left of the
    // text's box, none of it in the box.
    constexpr std::uint32_t kCube = 0xE0B030;
    EXPECT_GT(pixelsNear(*game, stage.pictureLeft({317, 38, 10, 14}), kCube, 40), 8) << "the label's cube";
    EXPECT_LT(pixelsNear(*game, stage.pictureLeft({327, 40, 55, 16}), kCube, 40), 5) << "the cube over the label's text";
    // The friends panel's tabs, FRIENDS chosen: both light under their dark labels.
    EXPECT_GT(shareNear(*game, friendsTabs(stage, 804), 0xF8ECD8), 0.5) << "the chosen FRIENDS tab";
    EXPECT_GT(shareNear(*game, friendsTabs(stage, 912), 0xDCB88A), 0.4) << "the MORE tab at rest";
}

void tour(const Device& device) {
    DevServer& server = DevServer::shared();
    server.reset();
    const std::string prefix = "gallery-" + device.folder;
    const fs::path dir = outputDir();
    const Stage stage(device.width);
    Pictures shot(galleryDir() / device.folder);

    // Start-up as a player whose start-up login the server refuses: the preloader, the login
    // screen and, from its guest link, the nickname screen (on the clock: these screens write no
    // trace lines of their own).
    server.control("POST", "game/login-errors", Json{{"times", 1}});
    const fs::path loginScript = dir / (prefix + "-login-steps.txt");
    std::ofstream(loginScript) << "wait 1000\n" << shot("01-preloader", 1) << "wait 13000\n" << shot("02-login-screen", 1)
                               << stage.tapCentred(kLoginGuestLink) << "wait 1500\n" << shot("03-nickname-screen", 1);
    const fs::path loginTrace = dir / (prefix + "-login-trace.txt");
    EXPECT_EQ(runClient({"--settings",
                         deviceSettings(server, device, dir / (prefix + "-login-settings.json"), freshDeviceId()).string(),
                         "--headless", "--script", loginScript.string()},
                        loginTrace),
              0);

    // A guest past the tutorial with two gifts waiting (a talisman from a player wearing amulet 41
    // and silver), a friend online, and an open tournament; his spins win nothing, so no win
    // window stands between the steps.
    const std::string dev = freshDeviceId();
    const int me = server.control("POST", "game/record", Json{{"device_id", dev}, {"fields", {{"tutorial_step", 2}}}})["id"];
    server.control("POST", "game/gift", Json{{"user_id", me}, {"type", "amulet"}, {"amulet_id", 41}});
    server.control("POST", "game/gift", Json{{"user_id", me}, {"type", "silver"}, {"amount", 30}});
    server.control("POST", "game/friends", Json{{"user_id", me}, {"friends", {5001, 5002}}});
    server.control("POST", "game/presence", Json{{"user_id", 5001}, {"is_online", true}});
    server.control("POST", "game/tournaments", Json{{"title", "Gallery cup"}});
    server.control("POST", "game/vadar",
                   Json{{"user_id", me},
                        {"answer", {{"fistLine", {2, 3, 4, 5, 6}}, {"secondLine", {7, 8, 9, 2, 3}}, {"thirdLine", {4, 5, 6, 7, 8}}}},
                        {"times", 20}});
    const fs::path settings = deviceSettings(server, device, dir / (prefix + "-settings.json"), dev);
    const fs::path trace = dir / (prefix + "-trace.txt");
    const Json award = testsupport::goodZelvoAward(server.url("/"));

    const std::vector<Step> steps = {
        Step("popup opened: WelcomeBonusController", shot("04-welcome-bonus", 600) + stage.tapCentred(kBonusCollect)),
        Step("gifts window: 2 rows shown", shot("05-gifts-received", 48) + stage.tapCentred(kBigWindowClose)),
        Step("complete: gift", shot("06-game-screen", 96) + "key 39\n" + shot("07-game-spinning", 30) + "frames 360\n" +
                                   stage.tapRight(kProfileBuy)),
        Step("popup opened: SilverShopController", shot("08-silver-shop", 48) + "key 27\n"),
        Step("popup closed: SilverShopController", "frames 24\n" + stage.tapRight(kProfileBadge)),
        Step("amulet store: 12 columns shown", shot("09-amulet-store", 72) + "key 27\n"),
        Step("popup closed: AmuletStoreController", "frames 24\n" + stage.tapLeft(kScoresButton)),
        Step("scores board: SCORES_DAILY page 1/", shot("10-leaderboard-day", 48) + stage.tapCentred(scoreTab(1))),
        Step("scores board: SCORES_WEEKLY page 1/", shot("11-leaderboard-week", 24) + stage.tapCentred(scoreTab(2))),
        Step("scores board: SCORES_ALL_TIME page 1/", shot("12-leaderboard-all-time", 24) + stage.tapCentred(scoreTab(3))),
        Step("scores board: tab FBFriends", shot("13-leaderboard-friends", 48) + stage.tapCentred(scoreTab(4))),
        Step("scores board: chakras shown", shot("14-leaderboard-achievements", 48) + "key 27\nframes 48\n" +
                                                 stage.tapLeft(kTournamentButton)),
        Step("popup opened: CTournamentWindow", shot("15-tournaments-window", 72) + "key 27\n"),
        Step("popup closed: CTournamentWindow", "frames 24\n" + stage.tapRight(kMoreTab)),
        Step("friends panel: tab stranger", shot("16-friends-panel-more", 48) + stage.tapRight(kFriendsTab)),
        Step("friends panel: tab freand",
             shot("17-friends-panel-friends", 48) + stage.tapLeft(kMenuButton) + shot("18-menu", 24) + stage.tapLeft(kMenuPayTable),
             {}, {}, 2),
        Step("popup opened: PayTableController", shot("19-pay-table", 48) + "key 27\n"),
        Step("popup closed: PayTableController",
             "frames 24\n" + stage.tapLeft(kMenuButton) + "frames 24\n" + stage.tapLeft(kMenuFeedback)),
        // The good-points award opens at the end of the spin after it came.
        Step("popup opened: CFeedbackWindow", shot("20-feedback", 48) + "key 27\nframes 48\nkey 39\n",
             [&] {
                 server.control("POST", "live/emit",
                                Json{{"name", "good_zelvo_amulet"}, {"args", Json::array({{{"amulet", award}}})}});
             }),
        Step("popup opened: CongratulationsWindowController", shot("21-good-points-award", 72) + "key 27\nframes 48\nkey 39\n",
             [&] {
                 // Every spin fails from now on (the client asks a failed request again).
                 server.addRule(Json{{"path", "/vadar"}, {"action", "answer"}, {"status", 500}, {"body", "down"}});
             }),
        Step("popup opened: ServerErrorController", shot("22-server-error", 48) + stage.tapCentred(kErrorTryAgain) + "frames 48\n"),
    };
    GatedClient client(dir, prefix, settings, trace, steps);
    runGated({&client});
    ASSERT_TRUE(client.finished()) << client.waitingFor();

    // Every picture was taken and reads, and no picture a screen asked for failed.
    for (const auto& p : shot.all()) EXPECT_TRUE(readPng(p)) << "no picture at " << p;
    for (const auto& t : {loginTrace, trace})
        for (const auto& line : failedPictures(t)) ADD_FAILURE() << device.folder << ": " << line;
    checkPlaces(shot, stage);
    // The peak is told against the budget, not checked: it is the client's, which the memory
    // benchmarks and the memory test hold to account.
    const long peak = client.peakResidentKb();
    std::cout << "gallery " << device.folder << ": peak resident memory " << peak / 1024 << " MB over the tour ("
              << shot.all().size() << " pictures), budget " << kMemoryBudgetKb / 1024 << " MB"
              << (peak > kMemoryBudgetKb ? ": OVER THE BUDGET" : "") << "\n";
    EXPECT_GT(peak, 0);
}

TEST(GalleryE2e, Phone) { tour({"phone", "Linux x86_64", 1100}); }
TEST(GalleryE2e, IPad) { tour({"ipad", "iPad", 965}); }

}  // namespace
