/*
 * Supplies the strangers' own view and pager through two factory methods, returned as the friends'
 * base types so that the inherited panel code can work with them.
 */
#include "gameViews/StageFriendList/Strangers/StrangersScrollPanelController.h"

#include "gameViews/StageFriendList/Strangers/StrangerScrollPanelView.h"
#include "gameViews/StageFriendList/Strangers/StrangersScrollPanelModel.h"

namespace zelvo {

std::shared_ptr<FreandScrollPanelView> StrangersScrollPanelController::createView() {
    return std::make_shared<StrangerScrollPanelView>();
}

std::shared_ptr<FreandScrollPanelModel> StrangersScrollPanelController::createModel() {
    return std::make_shared<StrangersScrollPanelModel>();
}

}  // namespace zelvo
