#pragma once

namespace platform::display {

// The window went into full screen or out of it: dispatched on the stage with the new
// full-screen state (a bool) as data. The window build announces it; a headless run never does.
inline constexpr const char* FULL_SCREEN_CHANGE = "fullScreenChange";

}  // namespace platform::display
