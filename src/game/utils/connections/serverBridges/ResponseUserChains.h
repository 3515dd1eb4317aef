#pragma once

#include "utils/connections/BaseResponse.h"

namespace zelvo {

// The handler of a co-play chain invitation's chain. It reads nothing yet: the answer reaches its listeners and callers
// unread.
class ResponseUserChains : public BaseResponse {};

}  // namespace zelvo
