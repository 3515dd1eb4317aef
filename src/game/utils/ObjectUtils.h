#pragma once

#include "platform/json/Json.h"

namespace zelvo {

// Deep copies of plain records parsed from server answers.
class ObjectUtils {
public:
    // Nested records and lists are copied, not shared.
    static platform::json::Json clone(const platform::json::Json& source) { return platform::json::deepCopy(source); }
};

}  // namespace zelvo
