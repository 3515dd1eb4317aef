/*
 * Chooses a destination for each trace line as it is written: the installed sink first, then
 * standard error if enabled.
 */
#include "utils/DebugTrace.h"

#include <cstdlib>
#include <iostream>

namespace zelvo {

namespace {
DebugTrace::Sink& installed() {
    // Built on first use, so tracing also works from other files' static initialisers.
    static DebugTrace::Sink s;
    return s;
}
bool toStandardError() {
    // Read once, at the first line written without a sink; later changes to the variable go
    // unnoticed, and an empty value counts as off.
    static const bool enabled = [] {
        const char* v = std::getenv("ZELVO_DEBUG_TRACE");
        return v != nullptr && *v != '\0';
    }();
    return enabled;
}
}  // namespace

void DebugTrace::write(const std::string& line) {
    if (installed()) {
        installed()(line);
    } else if (toStandardError()) {
        std::clog << line << '\n';
    }
}

void DebugTrace::sink(Sink sink) { installed() = std::move(sink); }

}  // namespace zelvo
