#pragma once

#include "gameViews/Clouds/BaseCloudController.h"

namespace zelvo {

// The free-spins cloud, shown while free spins are left and no storm is on; its view goes to the
// game screen's cloud layer (GameViews::addFreeSpinsCloud / removeFreeSpinsCloud).
class FreeSpinsCloudController : public BaseCloudController {
public:
    FreeSpinsCloudController();

protected:
    std::shared_ptr<BaseCloudView> makeView() const override;
    std::shared_ptr<BaseCloudModel> makeModel() const override;
};

}  // namespace zelvo
