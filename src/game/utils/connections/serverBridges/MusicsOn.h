#pragma once

#include "utils/connections/BaseResponse.h"

namespace zelvo {

// The answer of "MUSIC_ON": whatever it holds, the current player's `is_music` becomes true
// (the settings announce it only when it changes). Without a current player nothing happens.
class MusicsOn : public BaseResponse {
public:
    void parseResponse(const Json& payload) override;
};

}  // namespace zelvo
