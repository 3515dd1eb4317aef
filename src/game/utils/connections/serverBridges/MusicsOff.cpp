/*
 * Switches the current player's music setting off when the answer arrives, without reading its
 * payload.
 */
#include "utils/connections/serverBridges/MusicsOff.h"

#include "utils/connections/serverBridges/CurrentSettings.h"

namespace zelvo {

void MusicsOff::parseResponse(const Json&) {
    if (auto settings = currentSettings()) settings->is_music(false);
}

}  // namespace zelvo
