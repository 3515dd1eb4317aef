// The live connection's events: every event of its registry, the name taken from the registry
// itself, with an arbitrary argument (the rest of the input: as JSON when it is JSON, else as it
// stands inside the event packet), sent by a scripted server over the real socket.io client, on
// the state right after a guest login.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "support/GameWorld.h"
#include "support/NamedInput.h"
#include "support/ScriptedLive.h"
#include "utils/connections/SoketIoClient.h"

using namespace zelvo;

namespace {

struct Live : fuzz::ScriptedLive {
    std::vector<std::string> names;

    explicit Live(fuzz::GameWorld& world) : ScriptedLive(world) {
        for (const auto& [name, handler] : SoketIoClient::registry()) names.push_back(name);
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto& world = fuzz::GameWorld::get();
    static Live* live = new Live(world);
    const auto [name, rest] = fuzz::namedInput(live->names, data, size);
    if (!name) return 0;
    world.guestLogin();
    live->keepUp(world);
    // The event must reach a connected client: otherwise this target tests nothing.
    if (!live->client->connected()) __builtin_trap();
    // A payload that is JSON goes as the event's argument; anything else goes into the packet as
    // the server would have written it, for the client's reader to refuse.
    const auto payload = platform::json::parse(rest);
    const std::string packet =
        payload ? fuzz::Json{{"name", *name}, {"args", fuzz::Json::array({*payload})}}.dump(
                      -1, ' ', false, fuzz::Json::error_handler_t::replace)
                : R"({"name":")" + *name + R"(","args":[)" + std::string(rest) + "]}";
    live->server.packet("5:::" + packet);
    world.serve();
    live->server.forgetSent();
    return 0;
}
