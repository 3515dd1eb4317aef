#pragma once

#include "utils/connections/BaseResponse.h"

namespace zelvo {

// The handler of the live "change_amulet" {user_id, amulet}: a player switched an amulet on.
// For the current player a good-zelvo amulet (type 3) becomes the worn one only while the
// player's own good-zelvo amulet is set and has not expired; any other amulet is taken off the
// available talismans and, unless special (type 2), becomes the worn one; then the open amulet
// store re-checks its worn marks. For another player known here, that player's worn amulet
// changes unless it is special. A payload without an amulet record changes nothing.
class ChangeAmuletResponse : public BaseResponse {
public:
    static constexpr const char* NAME = "change_amulet";

    void parseResponse(const Json& payload) override;
};

}  // namespace zelvo
