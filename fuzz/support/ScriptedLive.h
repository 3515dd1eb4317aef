#pragma once
// The live connection of a fuzz target: the real socket.io client of the game world, talking to
// a live server the target scripts on the same virtual clock.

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
};

}  // namespace zelvo::fuzz
