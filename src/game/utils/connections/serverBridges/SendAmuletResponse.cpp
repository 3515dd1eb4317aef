#include "utils/connections/serverBridges/SendAmuletResponse.h"

#include "storage/amulet/AmuletVO.h"

namespace zelvo {

void SendAmuletResponse::parseResponse(const Json& data) { amulet_ = makeParsed<AmuletVO>(data); }

}  // namespace zelvo
