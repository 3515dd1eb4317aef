#pragma once

#include "utils/connections/BaseResponse.h"

namespace zelvo {

// The live "user_offline" {user_id}: a player went offline. A playing chain with him freezes; he
// shows offline and, when he is a stranger and not the chain's partner, leaves the storage. A
// player the storage does not hold is not looked up; a payload without "user_id" is ignored.
class UserOffline : public BaseResponse {
public:
    static constexpr const char* NAME = "user_offline";

    void parseResponse(const Json& payload) override;
};

}  // namespace zelvo
