/*
 * Digs the partner's record out of the nested answer and keeps the player built from it for the
 * caller to fetch.
 */
#include "utils/connections/serverBridges/ResponseOpponents.h"

#include "storage/player/PlayerVO.h"
#include "utils/ExternalTrace.h"
#include "utils/connections/serverBridges/PlayerEntry.h"

namespace zelvo {

namespace pj = platform::json;

void ResponseOpponents::parseResponse(const Json& data) {
    ExternalTrace("ResponseOpponents " + pj::stringify(data));
    const Json* inner = pj::find(data, "data");
    const Json* user = inner ? PlayerEntry::userOf(*inner) : nullptr;
    // An answer without the record leaves an earlier partner in place.
    if (user) player_ = PlayerEntry::opponent(*user);
}

}  // namespace zelvo
