/*
 * Ties the shared cloud controller to the storm cloud by supplying its view, its model and the
 * pair of GameViews methods that place and remove it; the base class does the rest.
 */
#include "gameViews/Clouds/ZelvoStormCloudController.h"

#include "gameViews/Clouds/ZelvoStormCloudModel.h"
#include "gameViews/Clouds/ZelvoStormCloudView.h"
#include "gameViews/GameViews.h"

namespace zelvo {

ZelvoStormCloudController::ZelvoStormCloudController() { host(screenHost(&GameViews::addZelvoStormCloud, &GameViews::removeZelvoStormCloud)); }

std::shared_ptr<BaseCloudView> ZelvoStormCloudController::makeView() const { return std::make_shared<ZelvoStormCloudView>(); }

std::shared_ptr<BaseCloudModel> ZelvoStormCloudController::makeModel() const { return std::make_shared<ZelvoStormCloudModel>(); }

}  // namespace zelvo
