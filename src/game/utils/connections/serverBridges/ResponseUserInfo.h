#pragma once

#include "utils/connections/BaseResponse.h"

namespace zelvo {

// The handler of one player's record, asked for by id. It reads nothing yet: the answer reaches its listeners and callers
// unread.
class ResponseUserInfo : public BaseResponse {};

}  // namespace zelvo
