#pragma once

#include <memory>

#include "storage/player/IPlayerSettings.h"

namespace zelvo {

// The settings of the current player; none before the first login.
std::shared_ptr<IPlayerSettings> currentSettings();

}  // namespace zelvo
