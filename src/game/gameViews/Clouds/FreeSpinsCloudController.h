#pragma once

#include "gameViews/Clouds/ShownCloud.h"

namespace zelvo {

// The free-spins cloud, shown while free spins are left (least form: nothing drawn).
class FreeSpinsCloudController : public ShownCloud {};

}  // namespace zelvo
