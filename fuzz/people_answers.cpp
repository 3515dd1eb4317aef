// The friends and strangers answers as whole bodies: "friends" or "strangers" on the first line
// (or the first byte's choice), then the game server's body and, after a NUL byte, the body of
// every Graph answer that the friends answer's invitable-friends request gets (without one, the
// Graph request fails on the way). Run on the state right after a guest login.
//
// "strangers-page" and "invitable-page" are the friends panel's own fetches at the end of its
// lists: the body is the answer of the next page of "strangers", or (after the NUL byte) the
// Graph's answer of the next page of invitable friends.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/server/PresetEnums.h"
#include "core/server/ServerFactory.h"
#include "gameViews/StageFriendList/FreandScrollPanel/FreandScrollPanelController.h"
#include "gameViews/StageFriendList/FreandScrollPanel/FreandScrollPanelModel.h"
#include "gameViews/StageFriendList/Strangers/StrangersScrollPanelController.h"
#include "gameViews/StageFriendList/lists/FriendList.h"
#include "gameViews/StageFriendList/lists/StrangerList.h"
#include "support/GameWorld.h"
#include "storage/GameStorage.h"
#include "storage/player/PlayerStorage.h"
#include "storage/player/PlayerVO.h"
#include "support/NamedInput.h"
#include "utils/Facebook/FacebookConnect.h"

using namespace zelvo;

namespace {

// A scroll panel of its own, one row high, with two players of its kind, moved to its end: its
// pager asks for the next page, which gets the input's answer.
void panelFetch(fuzz::GameWorld& world, bool strangers, const std::string& body) {
    std::shared_ptr<FreandScrollPanelController> panel =
        strangers ? std::make_shared<StrangersScrollPanelController>() : std::make_shared<FreandScrollPanelController>();
    panel->initClass();
    std::shared_ptr<FriendList> list = strangers ? std::make_shared<StrangerList>() : std::make_shared<FriendList>();
    panel->addContent(list);
    panel->contentHeight(FreandScrollPanelModel::mDiscretStep);
    PlayerStorage::PlayerList players;
    for (int id : {90001, 90002}) {
        auto player = std::make_shared<PlayerVO>();
        player->parseServerResponse(fuzz::Json{{"id", id}, {"name", "P"}, {"in_game", true}, {"is_friend", !strangers}});
        players.push_back(player);
    }
    GameStorage::getInstance().playerStorage()->batchAdd(players);
    panel->model()->clickButtonDown();
    if (strangers && !world.serve("strangers", body)) __builtin_trap();
    for (int i = 0; i < 5; ++i) {
        world.rt.runPosted();
        world.rt.advance(1);
    }
    world.serve();
    panel->dispose();
    list->dispose();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::vector<std::string> answers = {"friends", "strangers", "strangers-page", "invitable-page"};
    const auto [name, rest] = fuzz::namedInput(answers, data, size);
    if (!name) return 0;
    auto& world = fuzz::GameWorld::get();
    if (!world.app.facebook()) world.app.initGameClasses();
    world.guestLogin();
    // Each run starts without the players of the runs before.
    auto& storage = *GameStorage::getInstance().playerStorage();
    const auto others = storage.getList();
    for (const auto& player : others) storage.remove(player);
    const auto nul = rest.find('\0');
    const std::string body(rest.substr(0, nul));
    const bool graphAnswers = nul != std::string_view::npos;
    const std::string graphBody = graphAnswers ? std::string(rest.substr(nul + 1)) : std::string();
    world.app.socialSdk().transport([&world, graphAnswers, graphBody](
                                        const std::string&, const std::string&, const platform::device::SocialSdk::Params&,
                                        platform::device::SocialSdk::TransportReply reply) {
        world.rt.post([reply, graphAnswers, graphBody] {
            if (graphAnswers)
                reply(200, graphBody, "");
            else
                reply(0, "", "Couldn't connect to server");
        });
    });
    if (*name == "strangers-page" || *name == "invitable-page") {
        panelFetch(world, *name == "strangers-page", body);
        return 0;
    }
    const RequestPreset& preset = *name == "friends" ? PresetEnums::GET_FRIENDS : PresetEnums::GET_STRANGERS;
    ServerFactory::getInstance().createByPreset(preset)->start();
    // The answer must have reached the client: otherwise this target tests nothing.
    if (!world.serve(*preset.url, body)) __builtin_trap();
    for (int i = 0; i < 5; ++i) {
        world.rt.runPosted();
        world.rt.advance(1);
    }
    return 0;
}
