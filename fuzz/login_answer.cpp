// The login answer as a whole body: a guest login from the login screen's model answered with it,
// the player record read after its delay and the game screen built, on the state right after an
// earlier guest login.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "core/server/PresetEnums.h"
#include "gameViews/login/MLoginComponent.h"
#include "support/GameWorld.h"

using namespace zelvo;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto& world = fuzz::GameWorld::get();
    world.guestLogin();
    auto login = std::make_shared<MLoginComponent>();
    login->GuestLogin("Guest", [](bool) {});
    // The answer must have reached the client: otherwise this target tests nothing.
    if (!world.serve(*PresetEnums::USER_LOGIN.url, std::string_view(reinterpret_cast<const char*>(data), size))) __builtin_trap();
    return 0;
}
