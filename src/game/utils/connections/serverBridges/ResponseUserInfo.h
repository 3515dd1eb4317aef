#pragma once

#include <memory>

#include "utils/connections/BaseResponse.h"

namespace zelvo {

class IPlayer;

// The handler of another player's record, asked for by id (`USER_BY_ID`): the player joins the
// player storage as a stranger who plays, with his chain, online and social-network marks taken
// from beside the record. `friend_` gives the player the storage holds under that id (the one it
// held already, when it had him).
class ResponseUserInfo : public BaseResponse {
public:
    void parseResponse(const Json& data) override;

    // None until a record with a player has been handled.
    const std::shared_ptr<IPlayer>& friend_() const { return _friend; }

private:
    std::shared_ptr<IPlayer> _friend;
};

}  // namespace zelvo
