#pragma once

#include "utils/connections/BaseResponse.h"

namespace zelvo {

// The handler of the player record of the login answer. It reads nothing yet: the answer reaches its listeners and callers
// unread.
class ResponseUsers : public BaseResponse {};

}  // namespace zelvo
