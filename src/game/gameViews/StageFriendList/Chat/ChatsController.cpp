#include "gameViews/StageFriendList/Chat/ChatsController.h"

namespace zelvo {

namespace {
std::weak_ptr<ChatsController>& current() {
    static std::weak_ptr<ChatsController> one;
    return one;
}
}  // namespace

void ChatsController::initClass() { current() = weak_from_this(); }

std::shared_ptr<ChatsController> ChatsController::chat() { return current().lock(); }

}  // namespace zelvo
