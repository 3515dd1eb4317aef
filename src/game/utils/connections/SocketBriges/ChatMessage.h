#pragma once

#include "utils/connections/BaseResponse.h"

namespace zelvo {

// The live "message" {message}: a chat line of the chain partner, handed to the chat.
class ChatMessage : public BaseResponse {
public:
    static constexpr const char* NAME = "message";

    void parseResponse(const Json& payload) override;
};

}  // namespace zelvo
