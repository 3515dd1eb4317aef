/*
 * Writes the payload to the trace and changes no chain state.
 */
#include "utils/connections/SocketBriges/ChainFailWaitingRequest.h"

#include "utils/ExternalTrace.h"

namespace zelvo {

void ChainFailWaitingRequest::parseResponse(const Json& payload) {
    ExternalTrace("ChainFailWaitingRequest " + platform::json::stringify(payload));
}

}  // namespace zelvo
