#pragma once

#include "utils/connections/BaseResponse.h"

namespace zelvo {

// The handler of the silver shop's catalogue (shop 3): its packages, in the answer's order,
// replace `silver` of the catalogue; an answer without packages empties it.
class StoresSilverResponse : public BaseResponse {
public:
    void parseResponse(const Json& data) override;
};

}  // namespace zelvo
