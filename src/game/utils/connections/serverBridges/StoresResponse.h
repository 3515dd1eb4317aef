#pragma once

#include "utils/connections/BaseResponse.h"

namespace zelvo {

// The handler of the amulet store's catalogue. It reads nothing yet: the answer reaches its listeners and callers
// unread.
class StoresResponse : public BaseResponse {};

}  // namespace zelvo
