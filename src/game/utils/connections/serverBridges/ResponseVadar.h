#pragma once

#include <optional>
#include <string>

#include "utils/connections/BaseResponse.h"
#include "utils/globals/MainServerVars.h"

namespace zelvo {

// The handler of a spin answer. It writes the whole result into the state before the spin's own
// callback runs, in a fixed order: the bonus wheel, the reel window, the win lines, the storm
// flag and the offers, the balances and wins, the analytics of what was collected, the places,
// the free spins, the chain's points (with "chain_zelvo_point" on the live channel), and last the
// spin notices. Balances come from the answer as they are; a balance the answer lacks stays.
class ResponseVadar : public BaseResponse {
public:
    static constexpr std::int32_t FIRST_SYMBOL = 0;
    static constexpr std::int32_t LAST_SYMBOL = 10;
    static constexpr std::int32_t FIRST_LINE = 1;
    static constexpr std::int32_t LAST_LINE = 17;
    // A symbol that cannot be shown stands as this in the window: the drums draw a face there.
    static constexpr std::int32_t NO_SYMBOL = -1;

    void parseResponse(const Json& data) override;

    // The reel window of "fistLine", "secondLine" and "thirdLine" (five symbols each): none, with
    // a log, when a line is missing or short; a symbol outside 0..10 becomes NO_SYMBOL, with a log.
    // `what` names the answer in the log.
    static std::optional<MainServerVars::Vadar> buildWindow(const Json& lines, const std::string& what);
};

}  // namespace zelvo
