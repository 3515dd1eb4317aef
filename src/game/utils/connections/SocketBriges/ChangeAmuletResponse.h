#pragma once

#include "utils/connections/BaseResponse.h"

namespace zelvo {

// The live "change_amulet" {user_id, amulet}: a player put an amulet on. For the player himself a
// good-points amulet is worn only while his own good-points amulet runs; any other leaves his
// talismans and, unless special, is worn; the open amulet store then refreshes its marks. Another
// player the storage holds wears it unless it is special.
class ChangeAmuletResponse : public BaseResponse {
public:
    static constexpr const char* NAME = "change_amulet";

    void parseResponse(const Json& payload) override;
};

}  // namespace zelvo
