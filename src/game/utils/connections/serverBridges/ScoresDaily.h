#pragma once

#include "utils/connections/serverBridges/ScoresBoardResponse.h"

namespace zelvo {

// The handler of a page of the day's score board. Besides the board it keeps the day's prize
// amulet ("good_zelvo_amulet", when not null); the player's own row shows his points of the day.
class ScoresDaily : public ScoresBoardResponse {
public:
    ScoresDaily() : ScoresBoardResponse(Scores::BoardId::Daily, "ScoresDaily", false) {}
    void parse(const ResponseEnvelope& envelope) override;

protected:
    std::int32_t ownPoints() const override { return board().userZelvo; }
};

}  // namespace zelvo
