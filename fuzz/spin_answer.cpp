// The spin answer as a whole body: the spin request of the preset route answered with it, read by
// the spin's answer handler, on the state right after a guest login.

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
    auto request = ServerFactory::getInstance().createByPreset(PresetEnums::SPIN_SLOT);
    request->addParam("direction", 1).addParam("chain_user_id", 0);
    request->start();
    // The answer must have reached the client: otherwise this target tests nothing.
    if (!world.serve(*PresetEnums::SPIN_SLOT.url, std::string_view(reinterpret_cast<const char*>(data), size))) __builtin_trap();
    return 0;
}
