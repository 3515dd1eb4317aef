#pragma once

#include "utils/connections/BaseResponse.h"

namespace zelvo {

// The handler of a page of friends. It reads nothing yet: the answer reaches its listeners and callers
// unread.
class ResponseFriends : public BaseResponse {};

}  // namespace zelvo
