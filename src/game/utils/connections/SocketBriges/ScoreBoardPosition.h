#pragma once

#include "utils/connections/BaseResponse.h"

namespace zelvo {

// The handler of the live "position" {positionByAllTime, positionByDay, positionByWeek}: the
// player's places on the all-time, daily and weekly boards. Each is written, a missing one as 0;
// then the top panel's place badge, when there is one, compares the new daily place with the one
// it remembered. A missing payload (or one that is no record) changes nothing.
class ScoreBoardPosition : public BaseResponse {
public:
    static constexpr const char* NAME = "position";

    void parseResponse(const Json& payload) override;
};

}  // namespace zelvo
