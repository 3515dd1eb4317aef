#pragma once

#include "utils/connections/BaseResponse.h"

namespace zelvo {

// The handler of the chakras the player has opened: sorted by id, they replace `chackras` of the
// static player record, and the profile and chakra panels redraw.
class ResponseChakrasOpened : public BaseResponse {
public:
    void parseResponse(const Json& data) override;
};

}  // namespace zelvo
