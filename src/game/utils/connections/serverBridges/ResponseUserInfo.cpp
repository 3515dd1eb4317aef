/*
 * Combines the found player's record with the marks beside it, adds the player to the storage and
 * keeps what the storage returns.
 */
#include "utils/connections/serverBridges/ResponseUserInfo.h"

#include "storage/GameStorage.h"
#include "storage/player/PlayerStorage.h"
#include "storage/player/PlayerVO.h"
#include "storage/vo/IgnoredRecord.h"
#include "storage/vo/Vo.h"

namespace zelvo {

namespace pj = platform::json;

void ResponseUserInfo::parseResponse(const Json& data) {
    const Json* user = pj::find(data, "user");
    if (!user || !user->is_object()) {
        logIgnoredRecord("player lookup without a player record", data);
        return;
    }
    Json copy = pj::deepCopy(*user);
    auto beside = [&](const char* key) { return pj::find(data, key) ? *pj::find(data, key) : Json(); };
    // Written after the copy, so these marks replace those inside the record; one that is missing
    // becomes null.
    copy["in_chain"] = beside("in_chain");
    copy["is_friend"] = false;
    copy["in_game"] = true;
    copy["is_online"] = beside("is_online");
    copy["facebook_id"] = beside("facebook_id");
    // The pointer kept is the one add() returns, which need not be the player just parsed.
    _friend = GameStorage::getInstance().playerStorage()->add(makeParsed<PlayerVO>(copy));
}

}  // namespace zelvo
