#pragma once

#include "utils/connections/BaseResponse.h"

namespace zelvo {

// The live "request_silver" {user_id}: a player asks for silver. The friends popup
// "sAskedYouForSilverController" opens for him at his row (looked up when the storage does not
// hold him).
class RequestSilverResponse : public BaseResponse {
public:
    static constexpr const char* NAME = "request_silver";
    // The friend popup it opens.
    static constexpr const char* ASKED_YOU_FOR_SILVER = "sAskedYouForSilverController";

    void parseResponse(const Json& payload) override;
};

}  // namespace zelvo
