#pragma once

#include "utils/connections/BaseResponse.h"

namespace zelvo {

// The handler of the chakra just reached, for the new-chakra window. It reads nothing yet: the answer reaches its listeners and callers
// unread.
class ResponseChakrasByIdForNewChakra : public BaseResponse {};

}  // namespace zelvo
