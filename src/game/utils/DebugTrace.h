#pragma once

#include <functional>
#include <string>

namespace zelvo {

// The developer's debug trace. Lines go to the installed sink; without one they go to standard
// error when the environment variable ZELVO_DEBUG_TRACE is set, and nowhere otherwise.
class DebugTrace {
public:
    using Sink = std::function<void(const std::string& line)>;

    static void write(const std::string& line);
    // Replaces the sink (tests capture the trace); an empty sink restores the default.
    static void sink(Sink sink);
};

}  // namespace zelvo
