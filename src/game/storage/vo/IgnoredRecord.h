#pragma once

#include <string>

#include "platform/json/Json.h"

namespace zelvo {

// Reports a server record that the model ignores (null where a record was due, a list that is no
// list, an entry that is no record), so that bad answers are seen on the server.
void logIgnoredRecord(const std::string& what, const platform::json::Json& value);

}  // namespace zelvo
