#pragma once

#include "utils/connections/BaseResponse.h"

namespace zelvo {

// The handler of the co-play partner's record. It reads nothing yet: the answer reaches its listeners and callers
// unread.
class ResponseOpponents : public BaseResponse {};

}  // namespace zelvo
