#pragma once

#include "utils/connections/BaseResponse.h"

namespace zelvo {

// The handler of an amulet taken off. It reads nothing yet: the answer reaches its listeners and callers
// unread.
class StoresAmuletDeactivate : public BaseResponse {};

}  // namespace zelvo
