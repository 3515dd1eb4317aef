#pragma once

#include "gameViews/Clouds/ShownCloud.h"

namespace zelvo {

// The storm cloud, shown while the storm look lasts (least form: nothing drawn).
class ZelvoStormCloudController : public ShownCloud {};

}  // namespace zelvo
