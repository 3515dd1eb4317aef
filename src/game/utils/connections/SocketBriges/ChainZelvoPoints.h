#pragma once

#include <cstdint>

#include "utils/connections/BaseResponse.h"

namespace zelvo {

// The handler of the live event "chain_zelvo_point" {"zelvo", "totalWinningZelvo"}: while a chain
// exists, the points join the chain's received points (`giftZelvo`) and the analytics event of
// collected chain points goes out with "totalWinningZelvo". Chain or not, the points the
// chain partner's spin earned for this player fly in one by one, 1500 ms apart, from the chain row
// to the points counter, each adding one to the stored points as it lands. At most
// `MAX_FLIGHTS` fly; points beyond them join the stored points at once. None fly for 0 or less,
// or for a payload without a number of points.
class ChainZelvoPoints : public BaseResponse {
public:
    static constexpr std::int32_t MAX_FLIGHTS = 100;

    void parseResponse(const Json& payload) override;
};

}  // namespace zelvo
