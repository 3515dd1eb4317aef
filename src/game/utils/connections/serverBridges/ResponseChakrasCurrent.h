#pragma once

#include "utils/connections/BaseResponse.h"

namespace zelvo {

// The handler of the player's current chakra. It reads nothing yet: the answer reaches its listeners and callers
// unread.
class ResponseChakrasCurrent : public BaseResponse {};

}  // namespace zelvo
