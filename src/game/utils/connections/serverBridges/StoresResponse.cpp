/*
 * Fills the amulet catalogue. `packages` only reads records and stores nothing, so the silver
 * shop's handler can use it too.
 */
#include "utils/connections/serverBridges/StoresResponse.h"

#include "storage/vo/IgnoredRecord.h"
#include "utils/globals/MainServerVars.h"

namespace zelvo {

void StoresResponse::parseResponse(const Json& data) { MainServerVars::shop()->amulets(packages(data)); }

ShopGlobal::PackageList StoresResponse::packages(const Json& data) { return recordsOf<StorePackage>(data, "store package"); }

}  // namespace zelvo
