/*
 * Ties the badge's view and model together and keeps one current badge reachable through a static
 * weak reference. `initClass` builds the pair and registers the badge; until then, and after
 * `dispose`, a spin is ignored.
 */
#include "gameViews/TopButtonPanel/notification/ChangeNotificationController.h"

#include "gameViews/TopButtonPanel/notification/ChangeNotificationModel.h"
#include "gameViews/TopButtonPanel/notification/ChangeNotificationView.h"

namespace zelvo {

namespace {

// The reference is weak, so being current does not keep the badge alive.
std::weak_ptr<ChangeNotificationController>& current() {
    static std::weak_ptr<ChangeNotificationController> badge;
    return badge;
}

}  // namespace

ChangeNotificationController::ChangeNotificationController() = default;
ChangeNotificationController::~ChangeNotificationController() { dispose(); }

std::shared_ptr<ChangeNotificationController> ChangeNotificationController::notification() { return current().lock(); }

void ChangeNotificationController::initClass() {
    // Calling this again first takes down the earlier view and model, so their listeners do not
    // remain.
    dispose();
    mView = std::make_shared<ChangeNotificationView>();
    mModel = std::make_shared<ChangeNotificationModel>();
    mView->init();
    mModel->init(mView);
    // `shared_from_this` needs the controller to be held by a `shared_ptr` already, so this cannot
    // move into the constructor.
    current() = std::static_pointer_cast<ChangeNotificationController>(shared_from_this());
}

void ChangeNotificationController::newPositionsSpin() {
    if (mModel) mModel->newPositionsSpin();
}

void ChangeNotificationController::dispose() {
    // Only the badge the static names lets it go: an older one disposed late leaves the new one.
    if (auto named = current().lock(); !named || named.get() == this) current().reset();
    // The model goes before the view, because it still has to remove its listeners from it.
    if (mModel) mModel->dispose();
    mModel.reset();
    if (mView) {
        mView->removeFromParent();
        mView->dispose();
    }
    mView.reset();
}

}  // namespace zelvo
