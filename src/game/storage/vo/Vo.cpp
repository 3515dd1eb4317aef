/*
 * Ends the parse chain by announcing completion; the record goes unread.
 */
#include "storage/vo/Vo.h"

namespace zelvo {

void Vo::parseServerResponse(const Json& /*record*/) {
    dispatchEventWith(PARSE_COMPLETED, false, self<IVo>());
}

}  // namespace zelvo
