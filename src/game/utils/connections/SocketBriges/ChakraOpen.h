#pragma once

#include "utils/connections/BaseResponse.h"

namespace zelvo {

// The live "chakra_open" {user_id, chakra_id}: another player the storage holds reached a chakra;
// its definition joins his chakras (which announce it). An id without a definition is ignored.
class ChakraOpen : public BaseResponse {
public:
    static constexpr const char* NAME = "chakra_open";

    void parseResponse(const Json& payload) override;
};

}  // namespace zelvo
