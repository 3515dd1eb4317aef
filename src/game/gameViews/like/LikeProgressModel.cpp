/*
 * Tells the like strip when the page becomes liked, but only once start-up is over. Until init()
 * runs, isPageFan(value) just stores the flag; afterwards every call also sends UPDATE_LIKE, even
 * with an unchanged value.
 */
#include "gameViews/like/LikeProgressModel.h"

#include "core/game/CommandsManager.h"
#include "gameViews/like/CheckFBPageFan.h"
#include "gameViews/like/LikeProgressEvent.h"

namespace zelvo {

void LikeProgressModel::isPageFan(bool value) {
    isPageFan_ = value;
    if (initialized_) dispatchEventWith(LikeProgressEvent::UPDATE_LIKE);
}

void LikeProgressModel::registerCheck() {
    if (registered_) return;
    registered_ = true;
    // shared_from_this() needs a shared owner, so this cannot be called from a constructor.
    CommandsManager::getInstance().register_(
        std::make_shared<CheckFBPageFan>(std::static_pointer_cast<LikeProgressModel>(shared_from_this()), CHECK_DELAY));
}

void LikeProgressModel::init() {
    if (initialized_) return;
    // Set before dispatching, so a listener calling init() again returns at once.
    initialized_ = true;
    dispatchEventWith(LikeProgressEvent::INITIALIZED);
}

void LikeProgressModel::dispose() {
    if (registered_) {
        registered_ = false;
        // Only the check this model registered: a newer widget's stays.
        const auto current = std::dynamic_pointer_cast<CheckFBPageFan>(CommandsManager::getInstance().command(CheckFBPageFan::NAME));
        if (current && current->model().get() == this) CommandsManager::getInstance().unregister(CheckFBPageFan::NAME);
    }
    removeEventListeners();
}

}  // namespace zelvo
