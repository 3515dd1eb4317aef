#pragma once

#include <memory>

#include "utils/connections/BaseResponse.h"

namespace zelvo {

class IPlayer;

// The handler of a player's co-play partner ("OPONENTS"): the partner's record lies two levels
// below the answer's data ({data: {user}}). `player` gives that partner, a friend who plays,
// who is not added to the player storage; none when the answer holds no such record.
class ResponseOpponents : public BaseResponse {
public:
    void parseResponse(const Json& data) override;

    const std::shared_ptr<IPlayer>& player() const { return player_; }

private:
    std::shared_ptr<IPlayer> player_;
};

}  // namespace zelvo
