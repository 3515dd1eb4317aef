#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform::canvas {

// The beginning of HTML text (the subset of `parseHtml`) that shows its first `count`
// characters (an entity is one, a tag none): its markup up to there, tags left open as they
// stand (the parser closes them at the end). A text showing no more characters stays whole.
std::string htmlPrefix(std::string_view html, std::size_t count);

// The number of characters HTML text shows, counted as `htmlPrefix` counts them.
std::size_t htmlLength(std::string_view html);

}  // namespace platform::canvas
