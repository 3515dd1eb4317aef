#pragma once

#include "utils/connections/BaseResponse.h"

namespace zelvo {

// The answer of "MUSIC_OFF": whatever it holds, the current player's `is_music` becomes false
// (the settings announce it only when it changes). Without a current player nothing happens.
class MusicsOff : public BaseResponse {
public:
    void parseResponse(const Json& payload) override;
};

}  // namespace zelvo
