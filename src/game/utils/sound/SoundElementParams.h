#pragma once

#include <cstdint>

#include "platform/json/Json.h"

namespace zelvo {

// How a sound element plays each pass: times in milliseconds, fades in steps of 100 ms.
struct SoundElementParams {
    std::int32_t startTime = 0;    // where each pass starts in the sound data
    std::int32_t endTime = 0;      // milliseconds at the end that the pass timer leaves out
    std::int32_t startFading = 0;  // start fade in steps (0: none)
    std::int32_t endFading = 0;    // end fade in steps (0: none)
    std::int32_t volume = 100;     // configured volume, 0 to 100
    bool repeat = false;           // a further pass when a pass ends

    SoundElementParams() = default;
    // Copies every key of the object that names a field; other keys are ignored.
    explicit SoundElementParams(const platform::json::Json& values);
};

}  // namespace zelvo
