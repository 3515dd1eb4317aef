#pragma once

#include "gameViews/Clouds/BaseCloudController.h"

namespace zelvo {

// The storm cloud, shown while the storm of the running spin lasts; its view goes to the game
// screen's cloud layer (GameViews::addZelvoStormCloud / removeZelvoStormCloud).
class ZelvoStormCloudController : public BaseCloudController {
public:
    ZelvoStormCloudController();

protected:
    std::shared_ptr<BaseCloudView> makeView() const override;
    std::shared_ptr<BaseCloudModel> makeModel() const override;
};

}  // namespace zelvo
