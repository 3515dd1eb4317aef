/*
 * Adds the prize amulet to the shared envelope step; it is stored in `scores` itself, beside the
 * boards.
 */
#include "utils/connections/serverBridges/ScoresDaily.h"

#include "storage/amulet/AmuletVO.h"
#include "utils/globals/MainServerVars.h"

namespace zelvo {

void ScoresDaily::parse(const ResponseEnvelope& envelope) {
    ScoresBoardResponse::parse(envelope);
    if (platform::json::isSet(envelope.record(), "good_zelvo_amulet"))
        MainServerVars::scores().mDailyAmulet(makeParsed<AmuletVO>(envelope.good_zelvo_amulet()));
}

}  // namespace zelvo
