#pragma once

#include <string>

namespace platform::canvas {

// The text in lower case, by the Unicode rules ("АННА" and "Anna" both fold as expected).
// Text that is not valid UTF-8 is lowered in its ASCII letters only.
std::string toLowerCase(const std::string& text);
// The text in upper case, by the same rules.
std::string toUpperCase(const std::string& text);

}  // namespace platform::canvas
