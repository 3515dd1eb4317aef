/*
 * Reads its packages through `StoresResponse::packages` and differs only in the list it replaces.
 */
#include "utils/connections/serverBridges/StoresSilverResponse.h"

#include "utils/connections/serverBridges/StoresResponse.h"
#include "utils/globals/MainServerVars.h"

namespace zelvo {

void StoresSilverResponse::parseResponse(const Json& data) {
    MainServerVars::shop()->silver(StoresResponse::packages(data));
}

}  // namespace zelvo
