#pragma once

#include "utils/connections/BaseResponse.h"

namespace zelvo {

// The handler of an amulet taken off in the amulet store: whatever the answer holds, the player
// wears nothing afterwards, in the static player record and in his resources (which announce
// it), and the open amulet store re-checks the worn marks.
class StoresAmuletDeactivate : public BaseResponse {
public:
    void parseResponse(const Json& data) override;
};

}  // namespace zelvo
