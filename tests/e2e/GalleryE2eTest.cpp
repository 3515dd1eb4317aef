// The gallery: the built client, headless, against the stand-in server, takes a picture of each
// screen and window a player meets, once as a phone (1100 x 724) and once as an iPad (965 x 724),
// in five tours a device, which run side by side. The main tour: the preloader, the welcome bonus,
// the received gifts, the game screen at rest and spinning, the silver shop, the amulet store, the
// leaderboard's tabs, the tournaments window, the friends panel's tabs, the bottom-left menu, the
// pay table, the feedback form, the good-points award and the server error. The social tour: a
// timed sale, the friend popups, a chain with its popups and chat, the silver popups and the
// new-chakra congratulation. The tournament tour: a round's overlay, board and result windows.
// The popups tour: a social-network player's daily bonus, the free-silver and amulet sending
// windows, the invitation popup, the like's reward and the amulet store's popups. The silver
// tour: a sale without a time limit, the balancing bonus, bought spins and the out-of-coins window.
// The pictures go to <gallery>/phone/ and <gallery>/ipad/, numbered by their place in the device's tours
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

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "support/GoodZelvoAward.h"

#include "ClientRun.h"
#include "ChainRun.h"
#include "GatedRun.h"
#include "LivePeer.h"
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
    explicit Pictures(fs::path dir) : dir_(std::move(dir)) { fs::create_directories(dir_); }
    // The script's lines of the picture `name` ("NN-what", NN its place in the device's tours),
    // `frames` frames on. A picture of that name from an earlier run is removed, so that the one
    // found afterwards is this run's (the device's tours share its folder and run side by side).
    std::string operator()(const std::string& name, int frames = 24) {
        all_.push_back(dir_ / (name + ".png"));
        fs::remove(all_.back());
        return "frames " + std::to_string(frames) + "\nshot " + all_.back().string() + "\n";
    }
    fs::path at(const std::string& name) const { return dir_ / (name + ".png"); }
    const std::vector<fs::path>& all() const { return all_; }

private:
    fs::path dir_;
    std::vector<fs::path> all_;
};

// Writes the client's settings for a guest of `deviceId` on the device; their path.
fs::path deviceSettings(DevServer& server, const Device& device, const fs::path& file, const std::string& deviceId,
                        Json devices = Json::object()) {
    writeSettings(server, file, deviceId, std::move(devices));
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

// Every picture of a tour was taken and reads, and no picture a screen asked for failed in the
// traces of its runs; the client's peak resident memory over the tour is told against the budget,
// not checked: it is the client's, which the memory benchmarks and the memory test hold to account.
void checkTour(const Device& device, const std::string& tourName, const Pictures& shot, const std::vector<fs::path>& traces,
               long peakKb) {
    for (const auto& p : shot.all()) EXPECT_TRUE(readPng(p)) << "no picture at " << p;
    for (const auto& t : traces)
        for (const auto& line : failedPictures(t)) ADD_FAILURE() << device.folder << ": " << line;
    std::cout << "gallery " << device.folder << " " << tourName << ": peak resident memory " << peakKb / 1024 << " MB over the tour ("
              << shot.all().size() << " pictures), budget " << kMemoryBudgetKb / 1024 << " MB"
              << (peakKb > kMemoryBudgetKb ? ": OVER THE BUDGET" : "") << "\n";
    EXPECT_GT(peakKb, 0);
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
    checkTour(device, "main tour", shot, {loginTrace, trace}, client.peakResidentKb());
    checkPlaces(shot, stage);
}

// The social tour: a guest whose friend (played by the test on the live channel) is online. A
// timed sale (its window, its icon, the congratulation of its purchase), the friend's player popup, a chain from PLAY IN ZELVO CHAIN to its end (the waiting popup, the
// playing row, the in-chain popup, the chat, the chain-ended summary), the friend's invitation to a
// chain, the silver popups (a gift,
// a request and the send confirmation) and the new-chakra congratulation of a spin that reaches a
// chakra.
void socialTour(const Device& device) {
    DevServer& server = DevServer::shared();
    server.reset();
    withoutStartBonus(server);
    const std::string prefix = "gallery-social-" + device.folder;
    const fs::path dir = outputDir();
    const Stage stage(device.width);
    Pictures shot(galleryDir() / device.folder);

    const std::string dev = freshDeviceId();
    const int me = server.control("POST", "game/record", Json{{"device_id", dev}, {"fields", {{"tutorial_step", 2}}}})["id"];
    const int friendId =
        server.control("POST", "game/record", Json{{"device_id", freshDeviceId()}, {"fields", Json::object()}})["id"];
    server.control("POST", "game/friends", Json{{"user_id", me}, {"friends", {friendId}}});
    server.control("POST", "game/vadar", Json{{"answer", chain::noWinSpin(nullptr)}, {"user_id", me}, {"times", 20}});
    server.control("POST", "game/sale", Json{{"answer", "sale"}, {"limited", 3600}, {"product", 801}});
    server.addRule(Json{{"path", "/sales"}, {"method", "GET"}, {"action", "hold"}, {"times", 1}});
    LivePeer peer(server, friendId, {"invite_to_chain_request", "close_chain"});
    Json devices = Json::object();
    devices["androidBilling"] = {{"default", {{"outcome", "success"}}}};
    const fs::path settings = deviceSettings(server, device, dir / (prefix + "-settings.json"), dev, devices);
    const fs::path trace = dir / (prefix + "-trace.txt");
    const auto emit = [&server](const std::string& name, const Json& payload) {
        server.control("POST", "live/emit", Json{{"name", name}, {"args", Json::array({payload})}});
    };
    const std::string friendText = std::to_string(friendId);
    // A picture outside the gallery, 48 frames on, that marks a step's end for a later step.
    const auto marked = [&](const std::string& name) { return dir / (prefix + "-" + name + ".png"); };
    const auto mark = [&](const std::string& name) {
        fs::remove(marked(name));
        return "frames 48\nshot " + marked(name).string() + "\n";
    };
    // The silver popups open at the friend's row, the list's top one (855, 255): their button 157
    // px below the row's top.
    const Place popupButton{855 + 13 + 94, 255 + 157 + 17};

    const std::vector<Step> steps = {
        // The sale, asked for at start-up, is held until the player has the silver shop open from
        // the profile panel's BUY; its window opens once the shop has closed.
        Step("sale: asked for the sale", stage.tapRight(kProfileBuy)),
        Step("silver shop: 3 packages shown", "", [&] { EXPECT_EQ(server.release("/sales"), 1); }),
        Step("sale: window waits for the other popups", "frames 12\nkey 27\n"),
        Step("sale: window shown, timed", shot("23-sale-window", 72) + stage.tapCentred(kSaleClose)),
        Step("sale: icon shown", shot("24-sale-icon") + stage.tapLeft(kSaleIcon)),
        Step("sale: icon tapped", "frames 24\n" + stage.tapCentred(kSaleBuy)),
        Step("sale window: purchase ended, granted", shot("25-sale-bought", 48) + stage.tapCentred(kCongratulationBack)),
        // The friend comes online once the client is on the game screen with its first page of
        // friends.
        Step("popup closed: BuyCongratulationController", "frames 24\n",
             [&] {
                 EXPECT_TRUE(waitForTrace(trace, "friends panel: friends page 1", std::chrono::seconds(60)));
                 ASSERT_TRUE(peer.connect()) << "the friend's live client";
             }),
        Step("friends panel: friends online " + friendText, "frames 24\n" + stage.tapPanel(kFriendsTab)),
        Step("friends panel: tab freand", "frames 24\n" + stage.tapPanel({chain::kRowX, chain::kRowY}), {}, {}, 2),
        Step("friend popup opened: sPlayChain", shot("26-friend-player-popup") + stage.tapPanel({chain::kPlayX, chain::kPlayY})),
        Step("chain row: waiting " + friendText, shot("27-chain-waiting") + stage.tapPanel({chain::kBlockX, chain::kBlockY})),
        Step("friend popup opened: sWaitChain", shot("28-chain-waiting-popup"),
             [&] {
                 peer.receive("invite_to_chain_request");
                 peer.send("invite_to_chain_response", {{"status", 1}});
             }),
        Step("chain row: playing " + friendText, shot("29-chain-playing") + stage.tapPanel({chain::kBlockX, chain::kBlockY})),
        // The friend says a line once the in-chain popup has closed; the chat opens with it.
        Step("in chain popup: ", shot("30-chain-in-chain-popup") + stage.tapPanel({chain::kInChainCloseX, chain::kInChainCloseY}) +
                                     mark("in-chain-closed")),
        Step("in chain popup: ", "", [&] { peer.send("message", {{"message", "Shall we spin together?"}}); },
             marked("in-chain-closed")),
        Step("chat: bubble ", "frames 24\n" + stage.tapPanel({chain::kChatX, chain::kChatY})),
        Step("chat: window open", shot("31-chain-chat") + stage.tapPanel({chain::kChatCloseX, chain::kChatCloseY})),
        Step("chat: window closed", "frames 24\n" + stage.tapPanel({chain::kBlockX, chain::kBlockY})),
        Step("in chain popup: ", "frames 24\n" + stage.tapPanel({chain::kCancelX, chain::kCancelY}), {}, {}, 2),
        // The silver popups, pushed on the live channel as the server sends them, each once the
        // popup before it has closed (the mark taken after it).
        Step("friend popup opened: sChainEnded", shot("32-chain-ended") +
                                                     stage.tapPanel({chain::kSummaryOkX, chain::kSummaryOkY}) + mark("summary-closed")),
        // The friend invites the player to a chain of his own; DECLINE.
        Step("friend popup opened: sChainEnded", "", [&] { peer.send("chain_request", {{"to_user_id", me}}); },
             marked("summary-closed")),
        Step("friend popup opened: sWantToChain",
             shot("33-chain-invitation") + stage.tapPanel({chain::kDeclineX, chain::kInvitationButtonsY}) + mark("invitation-closed")),
        Step("friend popup opened: sWantToChain", "",
             [&] {
                 const int transaction = server.control(
                     "POST", "game/gift", Json{{"user_id", me}, {"type", "silver"}, {"from_user_id", friendId}})["transaction_id"];
                 emit("take_silver", {{"user_id", friendId}, {"transaction_id", transaction}, {"silver", 50}});
             },
             marked("invitation-closed")),
        Step("friend popup opened: sSentSilverYou", shot("34-friend-silver-gift") + stage.tapPanel(popupButton) + mark("gift-closed")),
        Step("friend popup opened: sSentSilverYou", "", [&] { emit("request_silver", {{"user_id", friendId}, {"silver", 50}}); },
             marked("gift-closed")),
        Step("friend popup opened: sAskedYouForSilverController", shot("35-friend-silver-request") + stage.tapPanel(popupButton)),
        Step("friend popup opened: sSendSilverToController",
             shot("36-friend-silver-confirm") + stage.tapPanel(popupButton) + mark("confirm-closed")),
        // A spin that reaches the next chakra.
        Step("friend popup opened: sSendSilverToController", "key 39\n",
             [&] { server.control("POST", "game/points", Json{{"user_id", me}, {"zelvo", 200}}); }, marked("confirm-closed")),
        Step("popup opened: CongratulationsNewChakraController", shot("37-chakra-new", 72) + "key 27\n"),
        Step("popup closed: CongratulationsNewChakraController", "frames 24\n"),
    };
    GatedClient client(dir, prefix, settings, trace, steps);
    runGated({&client}, [&] { peer.serve(100); });
    ASSERT_TRUE(client.finished()) << client.waitingFor();
    checkTour(device, "social tour", shot, {trace}, client.peakResidentKb());
}

// The tournament tour: a guest third in a round of a tournament: the round's start overlay, the
// tournament head and leaderboard, the round-ended window, the locked tournament's window and the
// congratulations of the tournament's end; beside him another guest, fifth, who sees the
// tournament-ended window.
void tournamentTour(const Device& device) {
    DevServer& server = DevServer::shared();
    server.reset();
    withoutStartBonus(server);
    const std::string prefix = "gallery-tournament-" + device.folder;
    const fs::path dir = outputDir();
    const Stage stage(device.width);
    Pictures shot(galleryDir() / device.folder);

    const std::string dev = freshDeviceId();
    const double now = server.control("GET", "game/clock")["now"].get<double>();
    server.control("POST", "game/tournaments",
                   {{"id", 7}, {"title", "Gallery cup"}, {"round_time", 60}, {"silver_jackpot", 12000}, {"zelvo_jackpot", 640},
                    {"package", {{"price", 250}}}, {"end_at", now + 3600}});
    for (const auto& [name, points] : std::vector<std::pair<std::string, int>>{{"Ann", 900}, {"Bob", 800}, {"Cid", 700}})
        server.control("POST", "game/tournament-participant", {{"tournament_id", 7}, {"username", name}, {"points", points}});
    const int me = server.control("POST", "game/tournament-round", {{"tournament_id", 7}, {"device_id", dev}, {"time_left", 40}})["user_id"];
    server.control("POST", "game/tournament-score", {{"tournament_id", 7}, {"user_id", me}, {"points", 750}});
    server.control("POST", "game/record", Json{{"device_id", dev}, {"fields", {{"tutorial_step", 2}}}});
    const std::string fifthDev = freshDeviceId();
    const int fifth =
        server.control("POST", "game/tournament-round", {{"tournament_id", 7}, {"device_id", fifthDev}, {"time_left", 40}})["user_id"];
    server.control("POST", "game/tournament-score", {{"tournament_id", 7}, {"user_id", fifth}, {"points", 300}});
    server.control("POST", "game/record", Json{{"device_id", fifthDev}, {"fields", {{"tutorial_step", 2}}}});
    const fs::path settings = deviceSettings(server, device, dir / (prefix + "-settings.json"), dev);
    const fs::path trace = dir / (prefix + "-trace.txt");
    const fs::path fifthSettings = deviceSettings(server, device, dir / (prefix + "-fifth-settings.json"), fifthDev);
    const fs::path fifthTrace = dir / (prefix + "-fifth-trace.txt");
    GatedClient* fifthClient = nullptr;
    const auto clock = [&server](double seconds) { return [&server, seconds] { server.control("POST", "game/clock", {{"advance", seconds}}); }; };

    const std::vector<Step> steps = {
        Step("round loader: atlases in", shot("40-tournament-overlay", 12)),
        Step("round loader: hidden", shot("41-tournament-board", 48)),
        Step("round loader: hidden", "", clock(41), shot.at("41-tournament-board"))
            .onlyWhen(chain::showsIn(fifthClient, "round loader: hidden")),
        Step("popup opened: CEndedRound", shot("42-tournament-round-ended", 48) + stage.tapCentred(kPlayNewRound),
             [&] { server.control("POST", "game/tournament-lock", {{"tournament_id", 7}}); }),
        Step("popup opened: CTournamentLocked", shot("43-tournament-locked", 48) + stage.tapCentred(kLockedOk)),
        Step("popup closed: CTournamentLocked", "frames 24\n", clock(3600))
            .onlyWhen(chain::showsIn(fifthClient, "popup closed: CEndedRound")),
        Step("popup opened: CRoundCongratulations", shot("44-tournament-congratulations", 48) + stage.tapCentred(kCongratulationsOk)),
        Step("popup closed: CRoundCongratulations", "frames 24\n"),
    };
    const std::vector<Step> fifthSteps = {
        Step("popup opened: CEndedRound", "frames 24\n" + stage.tapCentred(kRoundOk)),
        Step("popup opened: CEndedTournament", shot("45-tournament-ended", 48)),
    };
    GatedClient client(dir, prefix, settings, trace, steps);
    GatedClient fifthRun(dir, prefix + "-fifth", fifthSettings, fifthTrace, fifthSteps);
    fifthClient = &fifthRun;
    runGated({&client, &fifthRun});
    ASSERT_TRUE(client.finished()) << client.waitingFor();
    ASSERT_TRUE(fifthRun.finished()) << fifthRun.waitingFor();
    checkTour(device, "tournament tour", shot, {trace, fifthTrace}, std::max(client.peakResidentKb(), fifthRun.peakResidentKb()));
}

// The popups tour: a social-network player with a friend online and friends to invite. His login
// brings the daily bonus and a gift of free silver, whose Collect opens the send-free-silver window;
// the like-and-share widget's Like pays its reward; the friends panel's invitation popup; in the amulet store, what a
// locked amulet needs, the send-amulet window and its confirmation, the purchase confirmation, and
// the not-enough-silver popup of an amulet he can no longer pay for.
void popupsTour(const Device& device) {
    DevServer& server = DevServer::shared();
    server.reset();
    const std::string prefix = "gallery-popups-" + device.folder;
    const fs::path dir = outputDir();
    const Stage stage(device.width);
    Pictures shot(galleryDir() / device.folder);

    const std::string token = "gallery-social-token", dev = freshDeviceId();
    const Json invitable =
        invitableFriends("gallery-invite", 12, [&](int i) { return server.url("/graph/" + std::to_string(i) + "/picture"); });
    server.control("POST", "graph/users",
                   Json{{"token", token}, {"user", {{"id", "300500"}, {"name", "Gallery Player"}, {"invitable", invitable}}}});
    const int me = server.control("POST", "game/device-account", Json{{"device_id", dev}, {"fb_token", token}})["id"];
    // 300 silver, with the login's bonus, the free silver and the like's 840: enough for amulet 47
    // (400), then too little for 46 (700).
    server.control("POST", "game/holdings", Json{{"user_id", me}, {"silver", 300}});
    server.control("POST", "game/bonus", Json{{"kind", "daily"}});
    server.control("POST", "game/gift", Json{{"user_id", me}, {"type", "free_silver"}, {"amount", 100}});
    server.control("POST", "game/friends", Json{{"user_id", me}, {"friends", {5001}}});
    server.control("POST", "game/presence", Json{{"user_id", 5001}, {"is_online", true}});
    Json devices = Json::object();
    devices["social"] = {{"supported", true}, {"session", {{"token", token}}}, {"gameRequest", {{"outcome", "finished"}}}};
    // The fan page the Like opens goes to a browser that does nothing.
    devices["browser"] = {{"command", "/bin/true"}};
    const fs::path settings = deviceSettings(server, device, dir / (prefix + "-settings.json"), dev, devices);
    const fs::path trace = dir / (prefix + "-trace.txt");

    // At the store's first step (at the worn amulet 44) the columns shown are the locked 43, then
    // 44 and 45, which he holds, and 46, 47 and 48 on offer.
    const std::vector<Step> steps = {
        Step("popup opened: DailyBonusController", shot("50-daily-bonus", 600) + stage.tapCentred(kBonusCollect)),
        Step("gifts window: 1 rows shown", "frames 24\n" + stage.tapCentred(giftCollect(0))),
        Step("free silver: ", shot("52-gift-send-free-silver", 48) + stage.tapCentred(kSendFreeSilver)),
        Step("popup closed: GiftSendSilverController", "frames 24\n" + stage.tapCentred(kBigWindowClose)),
        Step("tutorial: hint 0 shown", "frames 24\n" + stage.tapCentred(kHintClose) + "frames 24\n" + stage.tapPanel(kLikeButton)),
        Step("popup opened: LikeReceivedController", shot("51-like-received", 48) + stage.tapCentred(kRewardCollect)),
        // The panel shows the FRIENDS tab: the friend online has the list's first row, the first
        // friend to invite the second.
        Step("popup closed: LikeReceivedController", "frames 48\n" + stage.tapPanel(friendRow(1)),
             [&] { EXPECT_TRUE(waitForTrace(trace, "friends panel: friends page 1", std::chrono::seconds(60))); }),
        Step("friend popup opened: sInvite", shot("53-invite-popup") + stage.tapPanel(inviteButton(1))),
        Step("friend popup closed", "frames 24\n" + stage.tapRight(kProfileBadge)),
        Step("amulet store: 12 columns shown", "frames 72\n" + stage.tapLeft(storeColumnTop(0))),
        Step("amulet store: to-unlock bubble for package 1004",
             shot("54-to-unlock-you-need", 48) + stage.tapLeft(kToUnlockOk) + "frames 24\n" + stage.tapLeft(storeSendToFriend(1))),
        Step("popup opened: GiftSendAmuletController",
             "frames 96\n" + stage.tapCentred(kSendAmuletFirstFriend) + shot("55-gift-send-amulet", 24) + stage.tapCentred(kSendAmulet)),
        Step("popup opened: ConfirmationTalismanController", shot("56-confirmation-talisman", 48) + "key 27\n"),
        Step("popup closed: ConfirmationTalismanController", "frames 24\n" + stage.tapLeft(storeBuy(4))),
        Step("popup opened: ConfirnBuyController", shot("57-confirm-buy", 48) + stage.tapCentred(kConfirmBuy)),
        Step("silver purchase: amulet 47 recorded", "frames 48\n" + stage.tapLeft(storeBuy(2))),
        Step("popup opened: NotEnoughtSilverController", shot("58-not-enough-silver", 48) + stage.tapCentred(kConfirmCancel)),
        Step("popup closed: NotEnoughtSilverController", "frames 12\nkey 27\n"),
        Step("popup closed: AmuletStoreController", "frames 24\n"),
    };
    GatedClient client(dir, prefix, settings, trace, steps);
    runGated({&client});
    ASSERT_TRUE(client.finished()) << client.waitingFor();
    checkTour(device, "popups tour", shot, {trace}, client.peakResidentKb());
}

// The silver tour: a guest offered a sale without a time limit (its window), whose spin leaves him
// without silver: the balancing bonus, its spins offer bought (the congratulation of the spins),
// Collect; a spin that leaves neither silver nor free spins, and the next press's out-of-coins
// window.
void silverTour(const Device& device) {
    DevServer& server = DevServer::shared();
    server.reset();
    withoutStartBonus(server);
    const std::string prefix = "gallery-silver-" + device.folder;
    const fs::path dir = outputDir();
    const Stage stage(device.width);
    Pictures shot(galleryDir() / device.folder);

    const std::string dev = freshDeviceId();
    const int me = server.control("POST", "game/record", Json{{"device_id", dev}, {"fields", {{"tutorial_step", 2}}}})["id"];
    Json broke = chain::noWinSpin(nullptr);
    broke["totalSilver"] = 0;
    server.control("POST", "game/vadar", Json{{"answer", broke}, {"user_id", me}, {"times", 1}});
    broke["freeSpins"] = 0;
    broke["balance_bonus"] = 0;
    server.control("POST", "game/vadar", Json{{"answer", broke}, {"user_id", me}, {"times", 1}});
    server.control("POST", "game/sale", Json{{"answer", "sale"}, {"limited", 0}, {"product", 801}});
    Json devices = Json::object();
    devices["androidBilling"] = {{"default", {{"outcome", "success"}}}};
    const fs::path settings = deviceSettings(server, device, dir / (prefix + "-settings.json"), dev, devices);
    const fs::path trace = dir / (prefix + "-trace.txt");

    const std::vector<Step> steps = {
        Step("sale: window shown, without a time limit", shot("70-sale-window-untimed", 72) + stage.tapCentred(kSaleClose)),
        Step("sale: icon shown", "frames 24\nkey 39\n"),
        Step("balancing bonus: waiting for Collect", shot("71-balancing-bonus", 48) + stage.tapCentred(kBalancingBuySpins)),
        Step("popup opened: BuyCongratulationSpinsController", shot("72-buy-congratulation-spins", 48) + stage.tapCentred(kCongratulationBack)),
        Step("popup closed: BuyCongratulationSpinsController", "frames 24\n" + stage.tapCentred(kBalancingCollect)),
        // The free spin leaves neither silver nor free spins; the press after it opens the window.
        Step("popup closed: BalancingBonusController", "frames 96\nkey 39\nframes 480\nkey 39\n"),
        Step("popup opened: RunOutOfCoinsController", shot("73-run-out-of-coins", 48) + "key 27\n"),
        Step("popup closed: RunOutOfCoinsController", "frames 24\n"),
    };
    GatedClient client(dir, prefix, settings, trace, steps);
    runGated({&client});
    ASSERT_TRUE(client.finished()) << client.waitingFor();
    checkTour(device, "silver tour", shot, {trace}, client.peakResidentKb());
}

const Device kPhone{"phone", "Linux x86_64", 1100}, kIPad{"ipad", "iPad", 965};

TEST(GalleryE2e, Phone) { tour(kPhone); }
TEST(GalleryE2e, IPad) { tour(kIPad); }
TEST(GalleryE2e, PhoneSocial) { socialTour(kPhone); }
TEST(GalleryE2e, IPadSocial) { socialTour(kIPad); }
TEST(GalleryE2e, PhoneTournament) { tournamentTour(kPhone); }
TEST(GalleryE2e, IPadTournament) { tournamentTour(kIPad); }
TEST(GalleryE2e, PhonePopups) { popupsTour(kPhone); }
TEST(GalleryE2e, IPadPopups) { popupsTour(kIPad); }
TEST(GalleryE2e, PhoneSilver) { silverTour(kPhone); }
TEST(GalleryE2e, IPadSilver) { silverTour(kIPad); }

}  // namespace
