#pragma once

#include "utils/connections/serverBridges/ScoresBoardResponse.h"

namespace zelvo {

// The handler of a page of the friends' score board. It adds no row of the player's own: his
// row, when the page holds it, is moved to the place the server gives (a place below 1 moves
// nothing).
class ScoresFriends : public ScoresBoardResponse {
public:
    ScoresFriends() : ScoresBoardResponse(Scores::BoardId::Friends, "ScoresFriends", true) {}
    void parseResponse(const Json& data) override;
};

}  // namespace zelvo
