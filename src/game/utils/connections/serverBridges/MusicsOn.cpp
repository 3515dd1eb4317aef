/*
 * Switches the current player's music setting on when the answer arrives, without reading its
 * payload.
 */
#include "utils/connections/serverBridges/MusicsOn.h"

#include "utils/connections/serverBridges/CurrentSettings.h"

namespace zelvo {

void MusicsOn::parseResponse(const Json&) {
    if (auto settings = currentSettings()) settings->is_music(true);
}

}  // namespace zelvo
