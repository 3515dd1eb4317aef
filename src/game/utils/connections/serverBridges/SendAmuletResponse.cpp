/*
 * Judges the envelope and reads the amulet in separate steps, so `accepted` does not depend on
 * what `data` holds.
 */
#include "utils/connections/serverBridges/SendAmuletResponse.h"

#include "storage/amulet/AmuletVO.h"
#include "utils/connections/ServerResponses.h"

namespace zelvo {

void SendAmuletResponse::parse(const ResponseEnvelope& envelope) { accepted_ = !ServerResponses::isErrorAnswer(envelope); }

void SendAmuletResponse::parseResponse(const Json& data) { amulet_ = makeParsed<AmuletVO>(data); }

}  // namespace zelvo
