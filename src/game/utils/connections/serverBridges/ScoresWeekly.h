#pragma once

#include "utils/connections/serverBridges/ScoresBoardResponse.h"

namespace zelvo {

// The handler of a page of the week's score board.
class ScoresWeekly : public ScoresBoardResponse {
public:
    ScoresWeekly() : ScoresBoardResponse(Scores::BoardId::Weekly, "ScoresWeekly", false) {}
};

}  // namespace zelvo
