#pragma once
// The live connection of a fuzz target: the real socket.io client of the game world, talking to
// a live server the target scripts on the same virtual clock.

#include <cstddef>
#include <memory>

#include "game/utils/connections/FakeLiveServer.h"
#include "support/GameWorld.h"
#include "utils/connections/SoketIoClient.h"

namespace zelvo::fuzz {

struct ScriptedLive {
    test::FakeLiveServer server;
    std::shared_ptr<SoketIoClient> client;

    explicit ScriptedLive(GameWorld& world) : server(world.rt) {
        client = std::make_shared<SoketIoClient>("127.0.0.1", 9);
        world.live = client;
    }
    // The connection up again after a heartbeat time-out or a close the last event caused.
    void keepUp(GameWorld& world) {
        for (int i = 0; i < 5 && !client->connected(); ++i) {
            server.accept();
            if (!client->connected()) world.rt.advance(SoketIoClient::RECONNECT_DELAY_MS + 10);
        }
        server.packet("2::");
        server.forgetSent();
    }
    // Sends the events of a list [["name", payload], ...] (at most `max`; entries of another
    // shape are passed over), each handled before the next.
    void sendEvents(GameWorld& world, const Json* events, std::size_t max = 32) {
        if (!events || !events->is_array()) return;
        std::size_t sent = 0;
        for (const auto& event : *events) {
            if (++sent > max) break;
            if (!event.is_array() || event.size() != 2 || !event[0].is_string()) continue;
            const Json packet = {{"name", event[0]}, {"args", Json::array({event[1]})}};
            server.packet("5:::" + packet.dump(-1, ' ', false, Json::error_handler_t::replace));
            world.rt.runPosted();
        }
    }
};

}  // namespace zelvo::fuzz
