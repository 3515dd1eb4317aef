#pragma once

#include "utils/connections/BaseResponse.h"

namespace zelvo {

// The live "user_online" {user_id}: a player came online. A frozen chain with him plays again
// ("resume_chain" tells him its totals from his side); he shows online, looked up when the
// storage does not hold him. A payload without "user_id" is logged to the server.
class UserOnline : public BaseResponse {
public:
    static constexpr const char* NAME = "user_online";

    void parseResponse(const Json& payload) override;
};

}  // namespace zelvo
