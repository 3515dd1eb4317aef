/*
 * Writes false through the settings that `currentSettings()` gives, leaving the answer unread.
 */
#include "utils/connections/serverBridges/SoundsOff.h"

#include "utils/connections/serverBridges/CurrentSettings.h"

namespace zelvo {

void SoundsOff::parseResponse(const Json&) {
    if (auto settings = currentSettings()) settings->is_sound(false);
}

}  // namespace zelvo
