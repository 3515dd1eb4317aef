#pragma once

#include "utils/connections/BaseResponse.h"

namespace zelvo {

// The handler of the daily bonus answer. It reads nothing yet: the answer reaches its listeners and callers
// unread.
class Daily : public BaseResponse {};

}  // namespace zelvo
