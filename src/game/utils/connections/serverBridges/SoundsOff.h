#pragma once

#include "utils/connections/BaseResponse.h"

namespace zelvo {

// The answer of "SOUND_OFF": whatever it holds, the current player's `is_sound` becomes false
// (the settings announce it only when it changes). Without a current player nothing happens.
class SoundsOff : public BaseResponse {
public:
    void parseResponse(const Json& payload) override;
};

}  // namespace zelvo
