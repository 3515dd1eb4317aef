#pragma once

#include "utils/connections/BaseResponse.h"

namespace zelvo {

// The handler of a received gift that was collected. It reads nothing yet: the answer reaches its listeners and callers
// unread.
class ResponseTransactionAccept : public BaseResponse {};

}  // namespace zelvo
