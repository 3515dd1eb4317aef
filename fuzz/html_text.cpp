// The HTML subset of the text fields: every run of the styled text lies within its text, in order;
// a beginning cut by the characters shown is a beginning of the markup and shows that many.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/canvas/HtmlPrefix.h"
#include "platform/canvas/HtmlText.h"

namespace pc = platform::canvas;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view html(reinterpret_cast<const char*>(data), size);
    const pc::StyledText styled = pc::parseHtml(html, 12);
    for (const auto& run : styled.runs)
        if (run.start > run.end || run.end > styled.text.size()) __builtin_trap();
    (void)pc::parseHtml(pc::escapeHtml(html), 20);
    const std::size_t shown = pc::htmlLength(html);
    for (std::size_t count : {std::size_t(0), std::size_t(1), shown / 2, shown, shown + 1}) {
        const std::string cut = pc::htmlPrefix(html, count);
        if (html.substr(0, cut.size()) != cut) __builtin_trap();
        if (pc::htmlLength(cut) != (count < shown ? count : shown)) __builtin_trap();
        (void)pc::parseHtml(cut, 12);
    }
    return 0;
}
