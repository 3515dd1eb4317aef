#pragma once

#include "utils/connections/BaseResponse.h"

namespace zelvo {

// The handler of the chakra definitions. It reads nothing yet: the answer reaches its listeners and callers
// unread.
class ResponseChakras : public BaseResponse {};

}  // namespace zelvo
