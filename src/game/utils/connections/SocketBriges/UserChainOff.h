#pragma once

#include "utils/connections/BaseResponse.h"

namespace zelvo {

// The live "off_chain" and "close_chain_request" {user_id}: a player left a chain, or withdrew
// his invitation to this one. His invitation popups close; when the storage holds him he is out of
// any chain, and a chain with him as the partner ends without a word back.
class UserChainOff : public BaseResponse {
public:
    void parseResponse(const Json& payload) override;
};

}  // namespace zelvo
