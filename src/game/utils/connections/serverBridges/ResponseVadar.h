#pragma once

#include "utils/connections/BaseResponse.h"

namespace zelvo {

// The handler of the spin answer: the result symbols, win combinations, totals, storm flag, bonus-wheel data, free spins, chakra and leaderboard positions. It reads nothing yet: the answer reaches its listeners and callers
// unread.
class ResponseVadar : public BaseResponse {};

}  // namespace zelvo
