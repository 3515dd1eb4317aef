#pragma once

#include "utils/connections/BaseResponse.h"

namespace zelvo {

// The handler of the silver shop's catalogue. It reads nothing yet: the answer reaches its listeners and callers
// unread.
class StoresSilverResponse : public BaseResponse {};

}  // namespace zelvo
