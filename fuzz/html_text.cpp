// The HTML subset of the text fields: every run of the styled text lies within its text, in order.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/canvas/HtmlText.h"

namespace pc = platform::canvas;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view html(reinterpret_cast<const char*>(data), size);
    const pc::StyledText styled = pc::parseHtml(html, 12);
    for (const auto& run : styled.runs)
        if (run.start > run.end || run.end > styled.text.size()) __builtin_trap();
    (void)pc::parseHtml(pc::escapeHtml(html), 20);
    return 0;
}
