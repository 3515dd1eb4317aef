#pragma once

#include "utils/connections/BaseResponse.h"

namespace zelvo {

// The handler of the current player's own record, the `user` of a login answer.
// `parseResponse` is the full handling of a login: it opens the live channel, makes or updates
// the current player, applies the sound and music switches, shows the last reel window, fills
// the chakras and the start bonus, follows the current tournament and asks for the friends and
// the strangers. `parseResponseManual` is the reduced handling of a re-login: the player, the
// screen's refresh, the start bonus and the tournament only.
class ResponseUsers : public BaseResponse {
public:
    void parseResponse(const Json& user) override;
    void parseResponseManual(const Json& user);
};

}  // namespace zelvo
