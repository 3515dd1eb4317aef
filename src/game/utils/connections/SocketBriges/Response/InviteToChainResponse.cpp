/*
 * Sends the answer as a live-channel request from the constructor itself, so the object need not
 * be kept afterwards.
 */
#include "utils/connections/SocketBriges/Response/InviteToChainResponse.h"

#include "platform/json/Json.h"
#include "utils/connections/ServerRequest.h"

namespace zelvo {

InviteToChainResponse::InviteToChainResponse(std::int32_t status) {
    ServerRequest().newSocketRequest("invite_to_chain_response", platform::json::Json{{"status", status}});
}

}  // namespace zelvo
