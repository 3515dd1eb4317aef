#pragma once

#include "utils/connections/BaseResponse.h"

namespace zelvo {

// The handler of an amulet sent to a friend. It reads nothing yet: the answer reaches its listeners and callers
// unread.
class SendAmuletResponse : public BaseResponse {};

}  // namespace zelvo
