#pragma once

#include "gameViews/Clouds/BaseCloudModel.h"

namespace zelvo {

// The fades of the storm cloud.
class ZelvoStormCloudModel : public BaseCloudModel {};

}  // namespace zelvo
