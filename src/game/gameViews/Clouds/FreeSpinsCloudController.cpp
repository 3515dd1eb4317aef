/*
 * Ties the shared cloud controller to the free-spins cloud by supplying its view, its model and
 * the pair of GameViews methods that place and remove it; the base class does the rest.
 */
#include "gameViews/Clouds/FreeSpinsCloudController.h"

#include "gameViews/Clouds/FreeSpinsCloudModel.h"
#include "gameViews/Clouds/FreeSpinsCloudView.h"
#include "gameViews/GameViews.h"

namespace zelvo {

FreeSpinsCloudController::FreeSpinsCloudController() { host(screenHost(&GameViews::addFreeSpinsCloud, &GameViews::removeFreeSpinsCloud)); }

std::shared_ptr<BaseCloudView> FreeSpinsCloudController::makeView() const { return std::make_shared<FreeSpinsCloudView>(); }

std::shared_ptr<BaseCloudModel> FreeSpinsCloudController::makeModel() const { return std::make_shared<FreeSpinsCloudModel>(); }

}  // namespace zelvo
