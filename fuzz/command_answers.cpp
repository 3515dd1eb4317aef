// The command route's answers: the envelope and the answer handler of every command that has
// one, taken from the route's own table, on hostile answers. The command goes out on the route
// like any other and its answer arrives as the body the server sent, on the state right after a
// guest login.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "gameViews/PopupWindows/Score/components/List/ScorePlayerList.h"
#include "gameViews/PopupWindows/shops/amulet/ItemAmuletBase.h"
#include "gameViews/PopupWindows/shops/silver/ShopSilverList.h"
#include "utils/globals/MainServerVars.h"
#include "utils/globals/ShopGlobal.h"
#include "support/GameWorld.h"
#include "support/NamedInput.h"
#include "utils/connections/HTTPConnect.h"
#include "utils/connections/ServerRequest.h"
#include "utils/connections/ServerResponses.h"
#include "utils/connections/serverBridges/StoresBuyPackage.h"
#include "utils/globals/StorePackage.h"
#include "utils/globals/MainServerVars.h"
#include "utils/globals/Scores.h"

using namespace zelvo;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::vector<std::string> commands = ServerResponses::commands();
    const auto [command, body] = fuzz::namedInput(commands, data, size);
    if (!command) return 0;
    auto& world = fuzz::GameWorld::get();
    world.guestLogin();
    std::string path = "fuzz-command/" + *command;
    if (*command == ServerRequest::BUY_PACKAGE) {
        // A purchase goes out bound to its package, as the confirmation sends it.
        path = "stores/buy-package/";
        StoresBuyPackage::send(std::make_shared<StorePackage>(platform::json::Json{
            {"id", 1}, {"price", 100}, {"discount_price", 80}, {"currency", "Silver"},
            {"items", platform::json::Json::array({{{"id", 41}, {"type", 1}}})}}));
    } else {
        HTTPConnect::connect().Request(*command, path);
    }
    // The answer must have reached the client: otherwise this target tests nothing.
    if (!world.serve(path, body)) __builtin_trap();
    // The silver shop builds its rows from whatever the catalogue answer left.
    if (*command == ServerRequest::STORE_SILVER) {
        auto rows = std::make_shared<ShopSilverList>();
        rows->initSilverList();
        rows->select(rows->selectedId());
        (void)rows->selectedPackage();
        rows->dispose();
    }
    // A board's page shows the rows the answer left, twice (the second time adds nothing).
    const std::pair<const char*, Scores::BoardId> boards[] = {{ServerRequest::SCORES_DAILY, Scores::BoardId::Daily},
                                                              {ServerRequest::SCORES_WEEKLY, Scores::BoardId::Weekly},
                                                              {ServerRequest::SCORES_ALL_TIME, Scores::BoardId::AllTime},
                                                              {ServerRequest::SCORES_FRIENDS, Scores::BoardId::Friends}};
    for (const auto& [name, id] : boards) {
        if (*command != name) continue;
        auto& board = MainServerVars::scores().board(id);
        auto list = std::make_shared<ScorePlayerList>();
        list->createFriends(board.rows);
        list->createFriends(board.rows);
        list->dispose();
        // Each input starts from an empty board.
        board = Scores::Board{};
    }
    // The amulet store builds a column per package of whatever the catalogue answer left, and
    // rebuilds their states as its hooks do.
    if (*command == ServerRequest::STORES) {
        const auto catalogue = MainServerVars::shop()->amulets();
        for (const auto& package : catalogue) {
            auto column = std::make_shared<ItemAmuletBase>();
            column->initClass(package);
            column->UpdateByState();
            column->updateActivation();
            column->RemoveUsedAmulet();
            column->dispose();
        }
        world.serve();
    }
    return 0;
}
