#pragma once

#include "utils/connections/BaseResponse.h"
#include "utils/globals/ShopGlobal.h"

namespace zelvo {

// The handler of the amulet store's catalogue (shop 1): its packages, in the answer's order,
// replace `amulets` of the catalogue; an answer without packages empties it.
class StoresResponse : public BaseResponse {
public:
    void parseResponse(const Json& data) override;

    // One package per record of a list, in order; records that are no object are left out.
    static ShopGlobal::PackageList packages(const Json& data);
};

}  // namespace zelvo
