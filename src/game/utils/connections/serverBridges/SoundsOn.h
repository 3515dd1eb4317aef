#pragma once

#include "utils/connections/BaseResponse.h"

namespace zelvo {

// The answer of "SOUND_ON": whatever it holds, the current player's `is_sound` becomes true
// (the settings announce it only when it changes). Without a current player nothing happens.
class SoundsOn : public BaseResponse {
public:
    void parseResponse(const Json& payload) override;
};

}  // namespace zelvo
