#pragma once

#include "utils/connections/BaseResponse.h"

namespace zelvo {

// The live "take_silver" {user_id, transaction_id}: a player sent silver. The friends popup
// "sSentSilverYou" opens for him at his row with the gift's transaction, when the storage holds
// him; otherwise the gift waits in the received gifts for the next login.
class TakeSilverResponse : public BaseResponse {
public:
    static constexpr const char* NAME = "take_silver";

    void parseResponse(const Json& payload) override;
};

}  // namespace zelvo
