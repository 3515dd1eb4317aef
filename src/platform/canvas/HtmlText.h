#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/canvas/TextFormat.h"

namespace platform::canvas {

// Text with runs of formats, as the HTML subset of text fields gives it.
struct StyledText {
    struct Run {
        std::size_t start;  // byte offsets into `text`
        std::size_t end;
        TextFormat format;  // only what the markup set; the field's format fills the rest
    };
    std::string text;  // UTF-8, line breaks as "\n"
    std::vector<Run> runs;
};

// The HTML subset of the runtime's text fields: <br>, <p> (with align), <center>, <b>, <i>,
// <u>, <font color="#RRGGBB" size="N" face="...">, <textformat leading letterspacing
// leftmargin rightmargin> and the entities &amp; &lt; &gt; &quot; &apos; &nbsp; &#N; &#xN;.
// Other tags are dropped with their content kept; a "<" that starts no tag, an unknown entity
// and a closing tag without its opening one are kept or ignored, never an error.
// A relative font size ("+2") counts from `baseSize`.
StyledText parseHtml(std::string_view html, double baseSize = 12);

// Escapes text for use inside HTML text (&, <, >, quotes), so that a name or a chat line
// shows its characters and never reads as markup.
std::string escapeHtml(std::string_view text);

}  // namespace platform::canvas
