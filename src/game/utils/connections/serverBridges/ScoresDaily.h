#pragma once

#include "utils/connections/BaseResponse.h"

namespace zelvo {

// The handler of a page of the daily score board. It reads nothing yet: the answer reaches its listeners and callers
// unread.
class ScoresDaily : public BaseResponse {};

}  // namespace zelvo
