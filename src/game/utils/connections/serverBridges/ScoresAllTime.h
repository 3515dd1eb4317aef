#pragma once

#include "utils/connections/BaseResponse.h"

namespace zelvo {

// The handler of a page of the all-time score board. It reads nothing yet: the answer reaches its listeners and callers
// unread.
class ScoresAllTime : public BaseResponse {};

}  // namespace zelvo
