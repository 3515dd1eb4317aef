/*
 * Collects playing friends from the server's answer, then waits for the social network's invitable
 * friends before storing both. parseResponse fills `players_` and starts the request; complete()
 * empties `players_` into the storage, either from the callback or directly when no request can be
 * made.
 */
#include "utils/connections/serverBridges/ResponseFriends.h"

#include <algorithm>

#include "storage/GameStorage.h"
#include "storage/player/PlayerStorage.h"
#include "storage/player/PlayerVO.h"
#include "utils/ExternalTrace.h"
#include "utils/Facebook/FacebookConnect.h"
#include "utils/connections/serverBridges/PlayerEntry.h"
#include "utils/globals/MainServerVars.h"
#include "utils/globals/Scores.h"

namespace zelvo {

namespace pj = platform::json;

// With 10 entries, 4 online: 6 * 2 + 2 = 14 beats 20 - 10 = 10, so 14. With 3 entries, all online:
// 2 against 17, so 17.
std::int32_t ResponseFriends::invitableCount(std::int32_t entries, std::int32_t online) {
    const std::int32_t offline = entries - online;
    return std::max(offline * 2 + 2, 20 - entries);
}

void ResponseFriends::parseResponse(const Json& data) {
    ExternalTrace("ResponseFriends " + pj::stringify(data));
    std::int32_t entries = 0;
    std::int32_t online = 0;
    if (data.is_array()) {
        for (const Json& entry : data) {
            // Counted before the entry is parsed, so an entry without a "user" still counts
            // towards the total.
            ++entries;
            auto player = PlayerEntry::fromEntry(entry, true);
            if (!player) continue;
            const Json* isOnline = pj::find(entry, "is_online");
            // The type is tested before the value is read; a missing or non-boolean mark counts as
            // offline.
            if (isOnline && isOnline->is_boolean() && isOnline->get<bool>()) ++online;
            players_.push_back(std::move(player));
        }
    }
    auto* facebook = FacebookConnect::ofApplication();
    // Gives null instead of throwing when no shared pointer owns this handler.
    auto self = weak_from_this().lock();
    if (!facebook || !self) {
        // No social network to ask (or nobody to hold this handler while it waits).
        complete(nullptr);
        return;
    }
    // The captured `self` keeps the handler and its `players_` alive until the callback has run.
    facebook->getInvitableFriends(invitableCount(entries, online), [self](const std::shared_ptr<FBFriends>& request) {
        self->complete(request && request->result() ? &*request->result() : nullptr);
    });
}

void ResponseFriends::complete(const Json* result) {
    // The list is taken out first, so a further call would not add the same friends again.
    PlayerStorage::PlayerList all = std::move(players_);
    players_.clear();
    if (result && result->is_array())
        for (const Json& record : *result)
            if (auto player = PlayerEntry::invitable(record)) all.push_back(std::move(player));
    GameStorage::getInstance().playerStorage()->batchAdd(all);
    // Runs after the batch, so the places are worked out with the new friends stored.
    MainServerVars::scores().updateFriendsPlaces();
}

}  // namespace zelvo
