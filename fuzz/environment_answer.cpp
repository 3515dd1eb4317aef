// The environment answer as a whole body: the environment request of the preset route answered
// with it, its `data` applied as the launch parameters as start-up does.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/server/PresetEnums.h"
#include "core/server/ServerFactory.h"
#include "support/GameWorld.h"

using namespace zelvo;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto& world = fuzz::GameWorld::get();
    world.guestLogin();
    auto request = ServerFactory::getInstance().createByPreset(PresetEnums::GET_ENV);
    request->setOnSuccess([&world](const ResponseEnvelope& answer) {
        if (answer.data().is_object()) world.flashVars.parse(answer.data());
    });
    request->start();
    // The answer must have reached the client: otherwise this target tests nothing.
    if (!world.serve(*PresetEnums::GET_ENV.url, std::string_view(reinterpret_cast<const char*>(data), size))) __builtin_trap();
    return 0;
}
