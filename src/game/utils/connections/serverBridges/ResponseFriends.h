#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "utils/connections/BaseResponse.h"

namespace zelvo {

class IPlayer;

// The handler of the friends answer: the player's friends who play, topped up with invitable
// friends from the social network. The friends are held here until the social network has
// answered, then both join the player storage in one batch ("friends_added" with the new ones)
// and the friends place is worked out again. Only the social network's callback holds the
// handler while it waits (made by the route in a shared pointer).
class ResponseFriends : public BaseResponse, public std::enable_shared_from_this<ResponseFriends> {
public:
    void parseResponse(const Json& data) override;

    // How many invitable friends a friends answer asks for: twice its offline entries plus 2,
    // and at least 20 less the number of entries.
    static std::int32_t invitableCount(std::int32_t entries, std::int32_t online);

    // The friends made from the answer, while the social network's answer is awaited.
    const std::vector<std::shared_ptr<IPlayer>>& players() const { return players_; }

private:
    // Adds the friends and the invitable friends of the social network's `result` (none: the
    // friends alone).
    void complete(const Json* result);

    std::vector<std::shared_ptr<IPlayer>> players_;
};

}  // namespace zelvo
