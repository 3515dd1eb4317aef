// The store, the amulets, the gifts and the score boards against the stand-in game server on
// 127.0.0.1, the commands sent as the store windows, the received-gifts window and the
// leaderboard's page models send them. Set ZELVO_SCREEN_SHOTS to a folder to keep the game screen
// with the special amulet's timer line (special_amulet.png).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/server/PresetEnums.h"
#include "game/support/GameDevServerFixture.h"
#include "gameViews/GameMain.h"
#include "gameViews/PopupWindows/PopupWindowsController.h"
#include "gameViews/userProfileAndFunds/UserProfileController.h"
#include "gameViews/userProfileAndFunds/amulet/AmuletTimerInfo.h"
#include "platform/render/DisplayRenderer.h"
#include "storage/GameStorage.h"
#include "storage/amulet/AmuletVO.h"
#include "storage/gifts/IGiftAmulet.h"
#include "storage/gifts/IGiftList.h"
#include "storage/player/IPlayer.h"
#include "storage/player/IPlayerResources.h"
#include "storage/player/PlayerStorage.h"
#include "utils/connections/HTTPConnect.h"
#include "utils/connections/ServerRequest.h"
#include "utils/connections/ServerResponses.h"
#include "utils/connections/SoketConnect.h"
#include "utils/connections/serverBridges/SendAmuletResponse.h"
#include "utils/connections/serverBridges/StoresBuyPackage.h"
#include "storage/amulet/ISpecialAmuletList.h"
#include "utils/globals/GlobalChackra.h"
#include "utils/globals/MainServerVars.h"
#include "utils/globals/Scores.h"
#include "utils/globals/ShopGlobal.h"
#include "utils/globals/user/Player.h"

namespace zelvo {
namespace {

using platform::json::Json;
using BoardId = Scores::BoardId;

// The control calls made before a login name the player by this id, so the gifts and points they
// set belong to the guest who then logs in with it.
const char* const kDevice = "store-device-1";

// The tests set up the server's side through control calls, send commands over the real route,
// then compare the client's storage with the requests and holdings the server recorded. Boards,
// shop and current player are program-wide, so each test has to start from cleared ones.
class StoreScoresDevServerTest : public test::GameDevServerFixture {
protected:
    void SetUp() override {
        GameDevServerFixture::SetUp();
        // pageThrough resets the paging and the rows but not fields such as userPosition,
        // totalCount or userZelvo. Without fresh boards those could carry over from an earlier
        // test.
        for (BoardId id : {BoardId::Daily, BoardId::Weekly, BoardId::AllTime, BoardId::Friends})
            MainServerVars::scores().board(id) = Scores::Board{};
        // The one current player of the program keeps the gifts of earlier tests.
        if (const auto& player = GameStorage::getInstance().playerStorage()->current()) {
            // The ids are collected first because remove changes the list that the loop would be
            // walking.
            std::vector<std::int32_t> held;
            for (const auto& gift : player->gifts()->list()) held.push_back(gift->transaction_id());
            for (const auto id : held) player->gifts()->remove(id);
        }
    }
    void TearDown() override {
        GameDevServerFixture::TearDown();
        // The catalogue is held in program-wide state too, so both lists are emptied for the tests
        // that follow.
        MainServerVars::shop()->amulets({});
        MainServerVars::shop()->silver({});
    }

    // The game screen built, then a guest login; the player's record as the server sent it.
    Json login() {
        // The screen is built before the login so that its profile view and windows already exist
        // when the player's data arrives.
        screen->preInit();
        screen->initClass(&director.stage());
        const Json user = GameDevServerFixture::login(kDevice);
        // Commands still queued after the login are waited out, so a test starts with an idle
        // route and its own send is not mixed up with them.
        EXPECT_TRUE(idle());
        return user;
    }
    // The queue also counts the command in flight, so zero means that the last answer has been
    // dealt with. The result is false if the limit passes first.
    bool idle() { return rt.waitFor([] { return HTTPConnect::connect().queued() == 0; }, 10000); }

    // Sends a command as its window does and waits until the route is idle again; whether its
    // answer event came.
    bool send(const std::string& command, const Json& vars = Json::object()) {
        bool answered = false;
        auto& router = HTTPConnect::connect().resonseParser();
        // The listener is added before the command is sent, so its event cannot be missed.
        const auto id = router.addEventListener(command, [&] { answered = true; });
        ServerRequest().newRequest(command, vars);
        EXPECT_TRUE(idle());
        // The listener refers to a local variable of this call, so it has to be gone before the
        // method returns; removing it by its id leaves other listeners of the same command in
        // place.
        router.removeEventListener(command, id);
        // An idle route alone does not mean success: a command that failed or was refused leaves
        // the queue without its event and gives false here.
        return answered;
    }

    // Pages a board as the leaderboard's page model does: it clears the paging (and, but for the
    // friends board, the rows), then sends the first page without parameters and each later one
    // with the board's link, until the last page came and no link is left (or an answer did not
    // come). The number of answers.
    int pageThrough(const std::string& command, BoardId id) {
        auto& board = MainServerVars::scores().board(id);
        const bool friends = id == BoardId::Friends;
        board.nextPage.clear();
        board.currentPage = board.pageCount = 0;
        if (!friends) board.rows.clear();
        int answers = 0;
        // At the start both page numbers are 0 and so equal; the check for a page above 0 lets the
        // first request go out. With three pages the loop ends once currentPage and pageCount are
        // both 3 and no link is left. The limit of 10 answers stops a board whose paging does not
        // end.
        while (!(board.currentPage == board.pageCount && board.currentPage > 0 && board.nextPage.empty()) && answers < 10) {
            // The friends board is emptied before each page, so at the end it holds the last
            // page's rows alone; the other boards gather the rows of all their pages.
            if (friends) board.rows.clear();
            const Json vars = board.nextPage.empty() ? Json::object() : Json{{"href", board.nextPage}};
            // A command without an answer event ends the paging and is not counted, so a refused
            // second page gives 1.
            if (!send(command, vars)) break;
            ++answers;
        }
        return answers;
    }

    // The query pairs of the recorded requests of a path.
    std::vector<Json> queries(const std::string& path) {
        std::vector<Json> out;
        for (const auto& r : server.requests(path)) {
            // Turning the pairs into an object allows a lookup by name, at the price of their
            // order; of a repeated name the last value stays.
            Json pairs = Json::object();
            for (const auto& kv : r["query"]) pairs[kv[0].get<std::string>()] = kv[1];
            out.push_back(pairs);
        }
        return out;
    }
    // Needs a current player, so it is for use after a login. The player is looked up on each
    // call, so the result changes when another device logs in.
    std::int32_t userId() { return GameStorage::getInstance().playerStorage()->current()->id(); }
    std::shared_ptr<IPlayerResources> resources() { return GameStorage::getInstance().playerStorage()->current()->resources(); }
    bool errorWindow() { return screen->popupWindows()->popupOpen(); }
    void closePopupsOnScreen() {
        // The list of windows is read afresh on every turn, since closing one changes it.
        const auto popups = screen->popupWindows();
        while (popups->popupOpen()) popups->dellPopub(popups->windows().back());
    }
};

TEST_F(StoreScoresDevServerTest, TheCataloguesComeInTheServersOrderWithTheirItemsDiscountsAndLocks) {
    ASSERT_TRUE(login().is_object());
    ASSERT_TRUE(send(ServerRequest::STORES, {{"platform", "android"}, {"shop_id", 1}}));
    ASSERT_TRUE(send(ServerRequest::STORE_SILVER, {{"platform", "android"}, {"shop_id", 3}}));
    const auto& shop = *MainServerVars::shop();
    std::vector<std::int32_t> ids, items;
    for (const auto& p : shop.amulets()) {
        ids.push_back(p->id());
        // A package without items is recorded as -1, so that the two lists stay aligned and a gap
        // shows at its own place.
        items.push_back(p->items().empty() ? -1 : p->items()[0]->id());
    }
    EXPECT_EQ(ids, (std::vector<std::int32_t>{1001, 1002, 1003, 1004, 1005, 1006, 1007, 1008, 1009, 1010, 1011, 1012}));
    // The item ids are not in ascending order (33 comes third, 46 before 45), so a client that
    // sorted by item would fail here.
    EXPECT_EQ(items, (std::vector<std::int32_t>{41, 42, 33, 43, 44, 46, 45, 47, 48, 49, 50, 51}));
    // A failed ASSERT ends the test, which keeps the lookups below, up to index 11, inside the
    // list.
    ASSERT_EQ(shop.amulets().size(), 12u);
    EXPECT_EQ(shop.amulets()[0]->discount_price(), 450);
    EXPECT_EQ(shop.amulets()[0]->currency(), "Silver");
    EXPECT_EQ(shop.amulets()[1]->items()[0]->type(), 2);
    EXPECT_EQ(shop.amulets()[1]->items()[0]->limited_time(), 3600);
    EXPECT_EQ(shop.amulets()[2]->items()[0]->type(), 3);
    // Null means that no chakra locks the package; a locked one names the chakra that has to be
    // opened.
    EXPECT_EQ(shop.amulets()[0]->unavailable_by_chakra(), nullptr);
    ASSERT_TRUE(shop.amulets()[3]->unavailable_by_chakra()) << "a guest at 0 points has not opened chakra 5";
    EXPECT_EQ(shop.amulets()[3]->unavailable_by_chakra()->id(), 5);
    // A new guest holds two copies of 44 (worn) and one of 45; 49 is priced in dollars with its
    // store ids; 50 is of a type the client does not know; 51 is animated.
    EXPECT_EQ(shop.amulets()[4]->itemsNumber(), 2);
    EXPECT_EQ(shop.amulets()[6]->itemsNumber(), 1);
    EXPECT_EQ(shop.amulets()[0]->itemsNumber(), 0);
    EXPECT_EQ(shop.amulets()[9]->currency(), "USD");
    EXPECT_EQ(shop.amulets()[9]->google_play_id(), "stand-in.amulet.49");
    EXPECT_EQ(shop.amulets()[10]->items()[0]->type(), 4);
    EXPECT_EQ(shop.amulets()[11]->items()[0]->big_animations(), server.url("/res/sng/amulet_wheel_big.amb"));
    std::vector<std::int32_t> limits;
    // These are the packages of items 46, 47 and 48. Their lifetimes are in seconds: a day, half
    // an hour and a minute and a half.
    for (const std::size_t i : {5, 7, 8}) limits.push_back(shop.amulets()[i]->items()[0]->limited_time());
    EXPECT_EQ(limits, (std::vector<std::int32_t>{86400, 1800, 90}));

    ids.clear();
    for (const auto& p : shop.silver()) ids.push_back(p->id());
    EXPECT_EQ(ids, (std::vector<std::int32_t>{3001, 3002, 3003}));
    ASSERT_EQ(shop.silver().size(), 3u);
    EXPECT_EQ(shop.silver()[0]->currency(), "USD");
    EXPECT_TRUE(shop.silver()[1]->best_value());
    EXPECT_TRUE(shop.silver()[2]->is_owner());
    EXPECT_TRUE(shop.silver()[1]->is_owner());
    EXPECT_EQ(shop.silver()[0]->google_play_id(), "stand-in.silver.1000");
    EXPECT_EQ(shop.silver()[0]->items()[0]->count(), 1000);
    EXPECT_EQ(shop.silver()[0]->discount_price(), 4.99);
    EXPECT_EQ(shop.silver()[1]->discount_price(), 0);
    // A null price may arrive as NaN or as 0. NaN is equal to nothing, not even itself, so it
    // needs a test of its own.
    const double none = shop.silver()[2]->discount_price();
    EXPECT_TRUE(std::isnan(none) || none == 0) << "a null discount price is no discount";
    ASSERT_EQ(shop.silver()[2]->items().size(), 2u);
    EXPECT_EQ(shop.silver()[2]->items()[1]->id(), 42);
    EXPECT_EQ(shop.silver()[2]->items()[1]->limited_time(), 3600);
    EXPECT_TRUE(shop.silver()[0]->url_package().has_value());
    // The shop_id of the command has become part of the path, and the platform stays a query
    // parameter.
    const auto sent = queries("/stores/1");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["platform"], "android");
    EXPECT_FALSE(errorWindow());
}

TEST_F(StoreScoresDevServerTest, AcceptingTheLoginRecordsAmuletGiftSwitchesItsAmuletOnAfterTheAnswer) {
    // The gifts are placed before the login because the client takes its gift list from the
    // login's data. The device id names the player, whose user id is not known yet.
    const Json amuletGift = server.control("POST", "game/gift", {{"device_id", kDevice}, {"type", "amulet"}, {"amulet_id", 41}});
    server.control("POST", "game/gift", {{"device_id", kDevice}, {"type", "free_silver"}, {"amount", 50}});
    ASSERT_TRUE(login().is_object());
    const auto gifts = GameStorage::getInstance().playerStorage()->current()->gifts();
    ASSERT_EQ(gifts->count(), 2u);
    const std::int32_t transaction = amuletGift["transaction_id"].get<std::int32_t>();
    // The list holds gifts of several kinds behind one base type; the cast gives null for a gift
    // that is not an amulet.
    const auto gift = std::dynamic_pointer_cast<IGiftAmulet>(gifts->getById(transaction));
    ASSERT_TRUE(gift);
    EXPECT_EQ(gift->amulet()->id(), 41);
    ASSERT_TRUE(gift->from_user());
    ASSERT_TRUE(gift->from_user()->resources()->amulet());
    EXPECT_EQ(gift->from_user()->resources()->amulet()->id(), 41) << "the sender wears an amulet";

    // The received-gifts window collects it.
    ASSERT_TRUE(send(ServerRequest::TRANSACTION_GIFT_ACCEPT, {{"transaction_id", transaction}}));
    std::vector<std::string> paths;
    // The login's own requests are left out by keeping just these two path prefixes; their order
    // is what matters here.
    for (const auto& r : server.requests())
        if (r["path"].get<std::string>().rfind("/transactions", 0) == 0 || r["path"].get<std::string>().rfind("/amulets", 0) == 0)
            paths.push_back(r["path"]);
    EXPECT_EQ(paths, (std::vector<std::string>{"/transactions/accept/" + std::to_string(transaction), "/amulets/activate/41"}));
    // Of the two gifts the free silver is left; the accepted one can no longer be found by its id.
    EXPECT_EQ(gifts->count(), 1u);
    EXPECT_EQ(gifts->getById(transaction), nullptr);

    // A re-login lists only the gift still waiting.
    const auto again = ask(PresetEnums::USER_LOGIN, {{"platform", "android"}, {"about_device", "{}"},
                                                     {"device_id", kDevice}, {"push_token", kDevice}});
    ASSERT_TRUE(again);
    ASSERT_EQ((*again)["data"]["user"]["gifts"].size(), 1u);
    EXPECT_EQ((*again)["data"]["user"]["gifts"][0]["type"], "free_silver");
    EXPECT_FALSE(errorWindow());
}

TEST_F(StoreScoresDevServerTest, ASpecialAmuletBringsItsTimerLineAndADeactivationTakesTheWornAmuletOff) {
    ASSERT_TRUE(login().is_object());
    const auto profile = screen->userProfile();
    EXPECT_FALSE(profile->isAmuletExists());
    ASSERT_TRUE(send(ServerRequest::STORES_AMULET_ACTIVATE, {{"id", 42}}));
    ASSERT_TRUE(profile->isAmuletExists());
    EXPECT_EQ(profile->amuletTimer()->amulet()->id(), 42);
    // The full hour is checked before the clock is moved on below.
    EXPECT_EQ(profile->amuletTimer()->amulet()->getExpireTime(), 3600);
    rt.advance(1000);
    // The stage is drawn whether or not a folder is set, so the drawing itself is exercised on
    // every run; the variable decides only about the file.
    auto shot = painter.captureStage(director.stage());
    if (const char* dir = std::getenv("ZELVO_SCREEN_SHOTS")) platform::render::savePng(shot, std::string(dir) + "/special_amulet.png");

    // A regular amulet worn (the live channel would have said so), then taken off in the store.
    ASSERT_TRUE(send(ServerRequest::STORES_AMULET_ACTIVATE, {{"id", 41}}));
    resources()->changeAmulet(makeParsed<AmuletVO>(Json{{"id", 41}, {"type_amulet", 1}}));
    // Makes sure that an amulet is worn at this point. Otherwise the null checks after the
    // deactivation would pass without proving anything.
    ASSERT_TRUE(resources()->amulet());
    ASSERT_TRUE(send(ServerRequest::STORES_AMULET_DEACTIVATE, {{"id", 41}}));
    EXPECT_EQ(resources()->amulet(), nullptr);
    // The worn amulet is kept in two places, the player's resources and the user of
    // MainServerVars, and the deactivation has to clear both.
    EXPECT_EQ(MainServerVars::user().amulet(), nullptr);
    EXPECT_EQ(server.requests("/amulets/deactivate/41").size(), 1u);
    EXPECT_FALSE(errorWindow());
}

TEST_F(StoreScoresDevServerTest, TheFourBoardsArePagedToTheirEndsWithTheTokenOnEveryLink) {
    server.control("POST", "game/points", {{"device_id", kDevice}, {"zelvo", 120}});
    ASSERT_TRUE(login().is_object());
    // Friends are set by user id, which exists only after the login, while the points above could
    // be set by device.
    server.control("POST", "game/friends", {{"user_id", userId()}, {"friends", {5001, 5003, 5040}}});
    struct Case {
        const char* command;
        BoardId board;
        const char* path;
        int pages;
        std::size_t rows;  // at the end: the last page's alone on the friends board
    };
    // The three large boards hold 46 rows, the player among them, and the first page brings 20, so
    // three pages are needed. The friends board has three friends and the player, four rows on one
    // page.
    const std::vector<Case> cases = {
        {ServerRequest::SCORES_DAILY, BoardId::Daily, "/scores/get-scores-day", 3, 46},
        {ServerRequest::SCORES_WEEKLY, BoardId::Weekly, "/scores/get-scores-weekly", 3, 46},
        {ServerRequest::SCORES_ALL_TIME, BoardId::AllTime, "/scores/get-scores-all-time", 3, 46},
        {ServerRequest::SCORES_FRIENDS, BoardId::Friends, "/scores/get-friends-scores", 1, 4},
    };
    for (const Case& c : cases) {
        // Adds the command to any failure message inside the loop, since the same checks run for
        // four boards.
        SCOPED_TRACE(c.command);
        EXPECT_EQ(pageThrough(c.command, c.board), c.pages);
        const auto& board = MainServerVars::scores().board(c.board);
        EXPECT_EQ(board.rows.size(), c.rows);
        EXPECT_EQ(board.currentPage, c.pages);
        EXPECT_EQ(board.pageCount, c.pages);
        EXPECT_EQ(board.nextPage, "");
        const auto sent = queries(c.path);
        ASSERT_EQ(sent.size(), static_cast<std::size_t>(c.pages));
        for (std::size_t i = 0; i < sent.size(); ++i) {
            // The first request carries no page parameter and counts as page 1 through the
            // default; the later ones get 2 and 3 from the server's links.
            EXPECT_EQ(sent[i].value("page", "1"), std::to_string(i + 1));
            EXPECT_TRUE(sent[i].contains("access_token") && sent[i].contains("cc")) << "page " << i + 1;
        }
        // The server ranks the player: his place is the server's, and no row is his own addition.
        EXPECT_GT(board.userPosition, 0);
        // The place shown to the player has to agree with the position stored on the board, as
        // both are read by different callers.
        EXPECT_EQ(MainServerVars::scores().place(c.board), board.userPosition);
        std::size_t own = 0;
        // The comparison adds 1 for a match and 0 otherwise. Exactly one match shows that the
        // player is neither missing nor added a second time by the client.
        for (const auto& row : board.rows) own += row->id() == userId();
        EXPECT_EQ(own, 1u);
        EXPECT_EQ(board.userZelvo, 120);
    }
    // The friends board holds the player's row at his place among them.
    const auto& friends = MainServerVars::scores().board(BoardId::Friends);
    // Positions count from 1 and rows from 0, so place 2 is the row at index 1.
    EXPECT_EQ(friends.rows.at(static_cast<std::size_t>(friends.userPosition - 1))->id(), userId());
    ASSERT_TRUE(MainServerVars::scores().mDailyAmulet());
    EXPECT_EQ(MainServerVars::scores().mDailyAmulet()->id(), 33);
    EXPECT_FALSE(errorWindow());
}

TEST_F(StoreScoresDevServerTest, AnUnrankedPlayerEndsTheDaysBoardWithHisOwnRow) {
    server.control("POST", "game/points", {{"device_id", kDevice}, {"zelvo", 77}});
    ASSERT_TRUE(login().is_object());
    // Takes the player out of the server's ranking before any page is asked for, so that no page
    // contains his row.
    server.control("POST", "game/ranked", {{"user_id", userId()}, {"ranked", false}});
    EXPECT_EQ(pageThrough(ServerRequest::SCORES_DAILY, BoardId::Daily), 3);
    const auto& daily = MainServerVars::scores().board(BoardId::Daily);
    // The three pages bring 45 rows, and the client adds the player's own after the last one.
    ASSERT_EQ(daily.rows.size(), 46u) << "45 ranked rows and his own";
    EXPECT_EQ(daily.rows.back()->id(), userId());
    EXPECT_EQ(daily.rows.back()->zelvo(), 77) << "the day's points the server gave";
    // With 45 ranked players ahead of him his place is 46, and the total counts him as well. The
    // place for the day below has to give the same number.
    EXPECT_EQ(daily.userPosition, 46);
    EXPECT_EQ(daily.totalCount, 46);
    EXPECT_EQ(MainServerVars::scores().places()->by_day(), 46);
    EXPECT_FALSE(errorWindow());
}

TEST_F(StoreScoresDevServerTest, ANextLinkToAnotherHostIsNotFollowed) {
    ASSERT_TRUE(login().is_object());
    // The same server under another host name: a link followed by mistake would be seen here.
    server.control("POST", "game/scores-links", {{"base", "http://localhost:" + std::to_string(server.port()) + "/"}});
    // The first page is answered. The second send carries the foreign link and brings no event, so
    // the paging stops at 1.
    EXPECT_EQ(pageThrough(ServerRequest::SCORES_WEEKLY, BoardId::Weekly), 1);
    const auto& weekly = MainServerVars::scores().board(BoardId::Weekly);
    EXPECT_EQ(weekly.rows.size(), 20u);
    // The link is stored as it came; it is turned down when it is about to be used, not when the
    // page is read.
    EXPECT_NE(weekly.nextPage.find("localhost"), std::string::npos);
    EXPECT_TRUE(idle());
    EXPECT_EQ(server.requests("/scores/get-scores-weekly").size(), 1u) << "the token went nowhere else";
    // The refused command must not stay in the queue, where it would hold up the commands after
    // it.
    EXPECT_EQ(HTTPConnect::connect().queued(), 0u);
    EXPECT_FALSE(errorWindow());
    server.control("POST", "game/scores-links", {{"base", nullptr}});
}

// ---- amulets bought for silver and given to friends ------------------------------------------

TEST_F(StoreScoresDevServerTest, APurchaseForSilverTakesItsCostOnBothSidesAndRecordsTheBoughtAmulet) {
    ASSERT_TRUE(login().is_object());
    ASSERT_TRUE(send(ServerRequest::STORES, {{"platform", "android"}, {"shop_id", 1}}));
    const auto& amulets = MainServerVars::shop()->amulets();
    // Asks the server for its record on every call, so each check sees the holdings as they are
    // after the latest purchase.
    const auto held = [&] { return server.control("GET", "game/players?id=" + std::to_string(userId()))["players"][0]; };
    // The index is the place in the catalogue: 0 is the package of amulet 41, 1 that of 42 and 11
    // that of 51.
    const auto buy = [&](std::size_t index) {
        StoresBuyPackage::send(amulets.at(index));
        EXPECT_TRUE(idle());
    };
    // The login's balance on either side (the server may hold a bonus the client has not shown).
    const std::int32_t local = resources()->silver();
    const std::int32_t remote = held()["silver"].get<std::int32_t>();
    // Silver falls by the same amount on both sides, although the two starting balances may
    // differ; that is why each is compared with its own start.
    buy(0);  // 41 for its discount price of 450
    EXPECT_EQ(resources()->silver(), local - 450);
    EXPECT_EQ(held()["silver"], remote - 450);
    EXPECT_EQ(held()["amulets"]["41"], 1);
    EXPECT_EQ(held()["worn"], 41);
    ASSERT_TRUE(resources()->amulet());
    EXPECT_EQ(resources()->amulet()->id(), 41);
    buy(1);  // the special 42 for 300: a life of an hour, the worn amulet unchanged
    // 450 and 300 make 750 spent so far.
    EXPECT_EQ(resources()->silver(), local - 750);
    ASSERT_EQ(resources()->special_amulets()->list().size(), 1u);
    EXPECT_EQ(resources()->special_amulets()->list()[0]->id(), 42);
    EXPECT_EQ(resources()->amulet()->id(), 41);
    // Changes the server's balance alone. It can then pay 1200 and keeps 100, while the client
    // goes on from its own figure: 450, 300 and 1200 make 1950.
    server.control("POST", "game/holdings", {{"user_id", userId()}, {"silver", 1300}});
    buy(11);  // 51 for 1200
    EXPECT_EQ(resources()->silver(), local - 1950);
    EXPECT_EQ(held()["silver"], 100);
    EXPECT_EQ(held()["amulets"]["51"], 1);
    // 100 silver does not cover 1200, so the figures checked after the previous purchase have to
    // come out the same again.
    buy(11);  // short: refused, nothing taken on either side, no error window
    EXPECT_EQ(resources()->silver(), local - 1950);
    EXPECT_EQ(held()["silver"], 100);
    EXPECT_EQ(held()["amulets"]["51"], 1);
    EXPECT_FALSE(errorWindow());
    const auto sent = queries("/stores/buy-package/1012");
    // Both attempts reached the server, so the refusal is the server's answer and not a check made
    // by the client beforehand.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0]["id"], "1012");
}

TEST_F(StoreScoresDevServerTest, AGiftToAFriendMovesOneCopyAndOneWithoutACopyIsRefused) {
    // The friend logs in first so that his account exists. This goes through the base fixture's
    // login, without building the screen.
    ASSERT_TRUE(GameDevServerFixture::login("store-friend-device").is_object());
    // Has to be read now: the next login replaces the current player, and userId() then gives the
    // giver's id.
    const std::int32_t friendId = userId();
    ASSERT_TRUE(login().is_object());
    // Were both logins the same player, the copies would not change hands and the counts below
    // would mean nothing.
    ASSERT_NE(userId(), friendId);
    const auto held = [&](std::int32_t id) { return server.control("GET", "game/players?id=" + std::to_string(id))["players"][0]; };
    std::vector<bool> accepted;
    const auto give = [&](const Json& vars) {
        // The handler passed to the callback tells whether the gift was accepted. A handler of
        // another type casts to null and is noted as false, so the list gets one entry for each
        // call.
        ServerRequest().newRequest(ServerRequest::SEND_GIFT_AMULET, vars, {}, [&](const std::shared_ptr<BaseResponse>& handler) {
            const auto answer = std::dynamic_pointer_cast<SendAmuletResponse>(handler);
            accepted.push_back(answer && answer->accepted());
        });
        EXPECT_TRUE(idle());
    };
    // A new guest holds two copies of 44, which he wears.
    give({{"amulet_id", 44}, {"to_user_id", friendId}});
    // The copies of 44 go from 2 to 1 to 0; the third attempt finds none and leaves the count at
    // 0.
    EXPECT_EQ(held(userId())["amulets"]["44"], 1);
    EXPECT_EQ(held(userId())["worn"], 44) << "a copy is left";
    give({{"amulet_id", 44}, {"to_user_id", friendId}});
    EXPECT_EQ(held(userId())["amulets"]["44"], 0);
    EXPECT_TRUE(held(userId())["worn"].is_null()) << "the last copy went";
    give({{"amulet_id", 44}, {"to_user_id", friendId}});
    EXPECT_EQ(held(userId())["amulets"]["44"], 0);
    // A window opened by the refusal is closed before the next gift is sent.
    closePopupsOnScreen();
    // To an invitable friend: set aside.
    give({{"amulet_id", 45}});
    EXPECT_EQ(held(userId())["amulets"]["45"], 0);
    // Without a to_user_id there is no account to receive the amulet, so the copy leaves the giver
    // and waits in the set_aside list.
    EXPECT_EQ(held(userId())["set_aside"], Json::array({{{"amulet_id", 45}}}));
    // One entry for each attempt, in order: two copies sent, the one without a copy refused, and
    // the gift set aside counted as accepted.
    EXPECT_EQ(accepted, (std::vector<bool>{true, true, false, true}));
    // The friend finds the two copies among his gifts.
    ASSERT_TRUE(GameDevServerFixture::login("store-friend-device").is_object());
    int amuletGifts = 0;
    for (const auto& gift : GameStorage::getInstance().playerStorage()->current()->gifts()->list())
        if (const auto a = std::dynamic_pointer_cast<IGiftAmulet>(gift); a && a->amulet() && a->amulet()->id() == 44) ++amuletGifts;
    // Two and not three: the refused attempt left no gift behind. Gifts with another amulet, or
    // with none, are not counted.
    EXPECT_EQ(amuletGifts, 2);
}

}  // namespace
}  // namespace zelvo
