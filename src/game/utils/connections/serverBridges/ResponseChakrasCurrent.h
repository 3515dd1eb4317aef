#pragma once

#include "utils/connections/BaseResponse.h"

namespace zelvo {

// The handler of the chakra the player works towards. A record with another id than the
// `next_chakra` held means the held one has just been opened: the other players hear of it
// ("chakra_open") and the new record joins the current player's chakra list. The record becomes
// `next_chakra` (it brings the fresh points still lacking) and the chakra panel refreshes its
// points. Null data (past the last chakra), or data that is no record, changes no chakra field
// and only refreshes the points.
class ResponseChakrasCurrent : public BaseResponse {
public:
    void parseResponse(const Json& data) override;
};

}  // namespace zelvo
