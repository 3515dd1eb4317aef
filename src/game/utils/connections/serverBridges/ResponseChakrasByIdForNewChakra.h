#pragma once

#include "utils/connections/BaseResponse.h"

namespace zelvo {

// The handler of the chakra just reached: it fills the open new-chakra window (if one is open),
// joins the current player's chakra list, is appended to `chackras` and the panels redraw. Data
// that is no record changes nothing.
class ResponseChakrasByIdForNewChakra : public BaseResponse {
public:
    void parseResponse(const Json& data) override;
};

}  // namespace zelvo
