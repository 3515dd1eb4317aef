#pragma once

#include "utils/connections/BaseResponse.h"

namespace zelvo {

// The handler of an amulet put on. It reads nothing yet: the answer reaches its listeners and callers
// unread.
class StoresAmuletActivate : public BaseResponse {};

}  // namespace zelvo
