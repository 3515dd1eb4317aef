#pragma once

#include "utils/connections/BaseResponse.h"

namespace zelvo {

// The handler of a page of strangers. It reads nothing yet: the answer reaches its listeners and callers
// unread.
class ResponseStrangers : public BaseResponse {};

}  // namespace zelvo
