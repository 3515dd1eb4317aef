#pragma once

#include "utils/connections/BaseResponse.h"

namespace zelvo {

// The handler of the chain a friend resumes. It reads nothing yet: the answer reaches its listeners and callers
// unread.
class LoadFriendResumeChain : public BaseResponse {};

}  // namespace zelvo
