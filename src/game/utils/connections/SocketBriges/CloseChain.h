#pragma once

#include "utils/connections/BaseResponse.h"

namespace zelvo {

// The live "close_chain": the partner ended the chain; it closes here without a word back.
// Without a chain nothing happens.
class CloseChain : public BaseResponse {
public:
    void parseResponse(const Json& payload) override;
};

}  // namespace zelvo
