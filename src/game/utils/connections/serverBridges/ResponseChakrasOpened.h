#pragma once

#include "utils/connections/BaseResponse.h"

namespace zelvo {

// The handler of the chakras the player has opened. It reads nothing yet: the answer reaches its listeners and callers
// unread.
class ResponseChakrasOpened : public BaseResponse {};

}  // namespace zelvo
