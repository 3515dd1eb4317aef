// The live connection's events: every event of its registry, the name taken from the registry
// itself, with an arbitrary argument (the rest of the input: as JSON when it is JSON, else as it
// stands inside the event packet), sent by a scripted server over the real socket.io client, on
// the state right after a guest login.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/utils/connections/FakeLiveServer.h"
#include "support/GameWorld.h"
#include "support/NamedInput.h"
#include "utils/connections/SoketIoClient.h"

using namespace zelvo;

namespace {

struct Live {
    std::vector<std::string> names;
    test::FakeLiveServer server;
    std::shared_ptr<SoketIoClient> client;

    explicit Live(fuzz::GameWorld& world) : server(world.rt) {
        for (const auto& [name, handler] : SoketIoClient::registry()) names.push_back(name);
        client = std::make_shared<SoketIoClient>("127.0.0.1", 9);
        world.live = client;
    }
    // The connection up again after a heartbeat time-out or a close the last event caused.
    void keepUp(fuzz::GameWorld& world) {
        for (int i = 0; i < 5 && !client->connected(); ++i) {
            server.accept();
            if (!client->connected()) world.rt.advance(SoketIoClient::RECONNECT_DELAY_MS + 10);
        }
        server.packet("2::");
        server.forgetSent();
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
