#include "gameViews/StageFriendList/Chain/ChainController.h"

namespace zelvo {

namespace {
std::weak_ptr<ChainController>& current() {
    static std::weak_ptr<ChainController> row;
    return row;
}
}  // namespace

void ChainController::initClass() {
    current() = std::static_pointer_cast<ChainController>(shared_from_this());
}

std::shared_ptr<ChainController> ChainController::chain() { return current().lock(); }

}  // namespace zelvo
