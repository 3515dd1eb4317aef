#pragma once

#include <memory>

#include "utils/connections/BaseResponse.h"

namespace zelvo {

class PlayerStorage;

// The handler of the live server's greeting "init_id": the client identifies itself with
// "user_info" (the current player's id and the device class). Before there is a current player
// it waits for the first one; one whose id is not above 0 is logged instead of sent.
class UserInfoResponse : public BaseResponse {
public:
    static constexpr const char* USER_INFO = "user_info";

    // The player storage of the state root, or the one given.
    UserInfoResponse();
    explicit UserInfoResponse(std::shared_ptr<PlayerStorage> storage);

    // The greeting carries nothing that is read.
    void parseResponse(const Json& payload) override;

private:
    std::shared_ptr<PlayerStorage> storage_;
};

}  // namespace zelvo
