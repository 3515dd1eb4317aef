/*
 * Traces the payload and closes the current chain through the chain storage; nothing in the
 * payload decides whether or which chain closes.
 */
#include "utils/connections/SocketBriges/CloseChain.h"

#include "storage/GameStorage.h"
#include "storage/chain/ChainStorage.h"
#include "utils/ExternalTrace.h"

namespace zelvo {

void CloseChain::parseResponse(const Json& payload) {
    ExternalTrace("CloseChain " + platform::json::stringify(payload));
    GameStorage::getInstance().chainStorage()->closeChain(nullptr, true);
}

}  // namespace zelvo
