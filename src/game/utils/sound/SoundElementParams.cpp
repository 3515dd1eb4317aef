/*
 * Fills the playing parameters from a JSON object through one table that pairs each key with its
 * field, so a new parameter needs a row there to be read.
 */
#include "utils/sound/SoundElementParams.h"

#include "platform/json/PropertyTable.h"

namespace zelvo {

namespace {
const platform::json::PropertyTable<SoundElementParams>& table() {
    static const auto t = platform::json::PropertyTable<SoundElementParams>()
                              .field("startTime", &SoundElementParams::startTime)
                              .field("endTime", &SoundElementParams::endTime)
                              .field("startFading", &SoundElementParams::startFading)
                              .field("endFading", &SoundElementParams::endFading)
                              .field("volume", &SoundElementParams::volume)
                              .field("repeat", &SoundElementParams::repeat);
    return t;
}
}  // namespace

// Member defaults are set before the copy, so a key missing from the object keeps its default,
// such as volume 100.
SoundElementParams::SoundElementParams(const platform::json::Json& values) {
    table().copy(*this, values);
}

}  // namespace zelvo
