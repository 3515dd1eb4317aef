#pragma once

#include "utils/connections/BaseResponse.h"

namespace zelvo {

// The handler of a page of the weekly score board. It reads nothing yet: the answer reaches its listeners and callers
// unread.
class ScoresWeekly : public BaseResponse {};

}  // namespace zelvo
