#pragma once

#include <cstdint>

namespace zelvo {

// This player's answer to a chain invitation: making one sends "invite_to_chain_response"
// {status} on the live channel. The answer names no inviter.
class InviteToChainResponse {
public:
    static constexpr std::int32_t ACCEPT = 1;
    static constexpr std::int32_t REFUSE = 2;

    explicit InviteToChainResponse(std::int32_t status);
};

}  // namespace zelvo
