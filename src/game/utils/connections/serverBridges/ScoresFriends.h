#pragma once

#include "utils/connections/BaseResponse.h"

namespace zelvo {

// The handler of a page of the friends' score board. It reads nothing yet: the answer reaches its listeners and callers
// unread.
class ScoresFriends : public BaseResponse {};

}  // namespace zelvo
