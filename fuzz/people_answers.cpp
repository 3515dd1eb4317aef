// The friends and strangers answers as whole bodies: "friends" or "strangers" on the first line
// (or the first byte's choice), then the game server's body and, after a NUL byte, the body of
// every Graph answer that the friends answer's invitable-friends request gets (without one, the
// Graph request fails on the way). Run on the state right after a guest login.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/server/PresetEnums.h"
#include "core/server/ServerFactory.h"
#include "support/GameWorld.h"
#include "storage/GameStorage.h"
#include "storage/player/PlayerStorage.h"
#include "support/NamedInput.h"
#include "utils/Facebook/FacebookConnect.h"

using namespace zelvo;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::vector<std::string> answers = {"friends", "strangers"};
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
