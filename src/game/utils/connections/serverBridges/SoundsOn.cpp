/*
 * Writes true through the settings that `currentSettings()` gives, leaving the answer unread.
 */
#include "utils/connections/serverBridges/SoundsOn.h"

#include "utils/connections/serverBridges/CurrentSettings.h"

namespace zelvo {

void SoundsOn::parseResponse(const Json&) {
    if (auto settings = currentSettings()) settings->is_sound(true);
}

}  // namespace zelvo
