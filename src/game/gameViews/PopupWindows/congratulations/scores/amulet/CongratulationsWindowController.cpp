/*
 * Runs an award window's buttons: each handler reports an analytics action and then closes, with
 * sharing done in between for the share button. What is shared, and how, depends on the player's
 * guest state. All handlers end in close, which runs two queued tasks once before the base class
 * closes the popup.
 */
#include "gameViews/PopupWindows/congratulations/scores/amulet/CongratulationsWindowController.h"

#include <random>

#include "Zelvo.h"
#include "gameViews/PopupWindows/congratulations/scores/amulet/CongratulationsWindowModel.h"
#include "gameViews/PopupWindows/congratulations/scores/amulet/CongratulationsWindowView.h"
#include "storage/GameStorage.h"
#include "storage/amulet/AmuletVO.h"
#include "storage/player/PlayerStorage.h"
#include "utils/Facebook/FacebookConnect.h"
#include "utils/Facebook/events/GZAEvent.h"
#include "utils/GameEnums.h"
#include "utils/globals/MainServerVars.h"
#include "utils/queue/TaskEnums.h"
#include "utils/queue/TaskQueue.h"
#include "utils/sharing/SharingObject.h"
#include "utils/sharing/SharingObjectManager.h"

namespace zelvo {

namespace {
void sendEvent(const char* action) {
    GZAEvent event;
    event.setAction(action);
    event.exec();
}
}  // namespace

std::shared_ptr<ProtoPopupView> CongratulationsWindowController::createView() {
    return std::make_shared<CongratulationsWindowView>();
}

std::shared_ptr<BaseWindowModel> CongratulationsWindowController::createModel() {
    return std::make_shared<CongratulationsWindowModel>();
}

// The view must exist by now; without one the base events are still set up and the two ids stay 0.
void CongratulationsWindowController::setupEvents() {
    BaseWindowController::setupEvents();
    if (!mView) return;
    auto weak = weakAs<CongratulationsWindowController>();
    // The listener holds the controller weakly and skips a disposed one, so the view never keeps
    // its controller alive.
    okListener_ = mView->addEventListener(CongratulationsWindowView::OK, [weak] {
        if (auto self = weak.lock(); self && !self->disposed()) self->onOk();
    });
    shareListener_ = mView->addEventListener(CongratulationsWindowView::SHARE, [weak] {
        if (auto self = weak.lock(); self && !self->disposed()) self->onShare();
    });
}

void CongratulationsWindowController::removeEvents() {
    if (mView) {
        if (okListener_) mView->removeEventListener(okListener_);
        if (shareListener_) mView->removeEventListener(shareListener_);
    }
    // An id of 0 means no listener, so calling this again removes nothing twice.
    okListener_ = shareListener_ = 0;
    BaseWindowController::removeEvents();
}

void CongratulationsWindowController::onCloseHandler(platform::core::Event& /*event*/) {
    sendEvent(GZAEvent::CLOSE);
    close();
}

void CongratulationsWindowController::onOk() {
    sendEvent(GZAEvent::OK);
    close();
}

void CongratulationsWindowController::onShare() {
    sendEvent(GZAEvent::SHARE);
    // Sharing has to come before close, since share reads the amulet from the model, which lets go
    // of it on dispose.
    share();
    close();
}

std::string CongratulationsWindowController::shareObject() {
    // Seeded once, on the first call, and then shared by later calls, so each call draws the next
    // number.
    static std::mt19937 engine{std::random_device{}()};
    const double cacheBuster = std::uniform_real_distribution<double>(0.0, 1.0)(engine);
    // std::to_string writes six decimals, so a draw of 0.5 ends the address with "?cc=0.500000".
    return GameEnums::FACEBOOK_OBJECTS_PATH() + "objects/amulet/" + std::to_string(GameEnums::GOOD_ZELVO_AMULET_ID()) +
           "?cc=" + std::to_string(cacheBuster);
}

void CongratulationsWindowController::share() const {
    auto* app = Zelvo::zelvo();
    if (!app || !app->shareSheet().isSupported()) return;
    // Kept as an int because more than two answers are possible: 0 posts to the feed, 1 uses the
    // share sheet, and any other value shares nothing.
    const int guest = GameStorage::getInstance().playerStorage()->isGuest();
    if (guest == 0) {
        if (auto* facebook = app->facebook())
            facebook->ShareOnFeed(shareObject(), "talisman", "me/" + MainServerVars::APP_NAMESPACE() + ":win");
    } else if (guest == 1) {
        const auto model = std::dynamic_pointer_cast<CongratulationsWindowModel>(mModel);
        // The sharing id is read through AmuletVO, so another kind of amulet, a missing model or
        // an empty id ends the share quietly.
        const auto amulet = std::dynamic_pointer_cast<AmuletVO>(model ? model->amulet() : nullptr);
        if (!amulet || amulet->SHARING_OBJECT_ID().empty()) return;
        const auto post = SharingObjectManager::getInstance().getSharingObject(amulet->SHARING_OBJECT_ID());
        if (post) app->shareSheet().share(post->title(), post->description() + " " + post->url(), post->imageBitmap());
    }
}

void CongratulationsWindowController::close() {
    // The flag is set before the tasks run, so a close triggered from inside them returns at once
    // and the tasks aren't run twice.
    if (closed_) return;
    closed_ = true;
    // Holds the controller alive until the end of this method, even if a task or the base close
    // drops the last outside reference.
    auto keep = selfAs<CongratulationsWindowController>();
    auto& queue = *GameStorage::getInstance().taskQueue();
    queue.execute(TaskEnums::GOOD_ZELVO_AMULET_ACTIVATE);
    queue.execute(TaskEnums::UPDATE_FRIEND_POSITION);
    ProtoPopupController::close();
}

}  // namespace zelvo
