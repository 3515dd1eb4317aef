#pragma once

#include <string>

namespace platform::canvas {

// The fonts the client draws with. The project's fontconfig rules (fonts.conf beside this file,
// compiled in) are loaded on first use, on top of the machine's configuration: "Arial" resolves
// to Liberation Sans and the decorative title family to its own file, whatever else is installed.
// Text is laid out at 72 dpi, so a font size in points is a size in pixels.
class Fonts {
public:
    // The body font of nearly every text.
    static constexpr const char* ARIAL = "Arial";
    // The decorative display font of titles, big figures and big button labels.
    static constexpr const char* TITLE = "Cherry Bomb";

    // Loads the configuration once; later calls do nothing. Throws std::runtime_error when
    // fontconfig cannot be set up. Every drawing and measuring call runs it first.
    static void load();

    // The base name of the font file that text in `family` is drawn with (for example
    // "LiberationSans-Bold.ttf" for bold "Arial"), as the text engine itself resolves it.
    static std::string fileFor(const std::string& family, bool bold = false, bool italic = false);
};

}  // namespace platform::canvas
