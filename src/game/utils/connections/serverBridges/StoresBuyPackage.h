#pragma once

#include "utils/connections/BaseResponse.h"

namespace zelvo {

// The handler of a package bought for silver (on status 403: not enough silver). It reads nothing yet: the answer reaches its listeners and callers
// unread.
class StoresBuyPackage : public BaseResponse {};

}  // namespace zelvo
