/*
 * Turns a page of entries into players and passes them to the storage in one batch; entries
 * without a "user" record are skipped.
 */
#include "utils/connections/serverBridges/ResponseStrangers.h"

#include "storage/GameStorage.h"
#include "storage/player/PlayerStorage.h"
#include "storage/player/PlayerVO.h"
#include "utils/ExternalTrace.h"
#include "utils/connections/serverBridges/PlayerEntry.h"

namespace zelvo {

namespace pj = platform::json;

void ResponseStrangers::parseResponse(const Json& data) {
    ExternalTrace("ResponseStrangers " + pj::stringify(data));
    PlayerStorage::PlayerList players;
    if (data.is_array())
        for (const Json& entry : data)
            if (auto player = PlayerEntry::fromEntry(entry, false)) players.push_back(std::move(player));
    // Called once per answer, with an empty list too when the page held nobody or was no array.
    GameStorage::getInstance().playerStorage()->batchAdd(players);
}

}  // namespace zelvo
