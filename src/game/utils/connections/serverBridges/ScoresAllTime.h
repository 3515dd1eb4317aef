#pragma once

#include "utils/connections/serverBridges/ScoresBoardResponse.h"

namespace zelvo {

// The handler of a page of the all-time score board (an object's values count as rows too).
class ScoresAllTime : public ScoresBoardResponse {
public:
    ScoresAllTime() : ScoresBoardResponse(Scores::BoardId::AllTime, "ScoresAllTime", true) {}
};

}  // namespace zelvo
