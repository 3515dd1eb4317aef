#pragma once

#include "gameViews/Clouds/BaseCloudModel.h"

namespace zelvo {

// The fades of the free-spins cloud.
class FreeSpinsCloudModel : public BaseCloudModel {};

}  // namespace zelvo
