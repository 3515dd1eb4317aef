/*
 * Drives the window in two phases. initClass registers it as the open window, builds an empty view
 * and model and sends the request; responseFromServer later fills the view, hooks up its buttons
 * and plays the sound. OK, Share and a plain close all pass through endChakraStage, where a flag
 * lets only the first call through to the game model. dispose takes back the registration and the
 * button listeners.
 */
#include "gameViews/PopupWindows/CongratulationsNewChakra/CongratulationsNewChakraController.h"

#include "Zelvo.h"
#include "gameViews/GameMain.h"
#include "gameViews/GameModel.h"
#include "gameViews/PopupWindows/CongratulationsNewChakra/AmuletsChakraItem.h"
#include "gameViews/PopupWindows/CongratulationsNewChakra/CongratulationsNewChakraModel.h"
#include "gameViews/PopupWindows/CongratulationsNewChakra/CongratulationsNewChakraView.h"
#include "platform/json/Json.h"
#include "storage/GameStorage.h"
#include "storage/player/IPlayer.h"
#include "storage/player/IPlayerResources.h"
#include "storage/player/PlayerStorage.h"
#include "ui/components/buttons/BigGoldButton.h"
#include "ui/components/buttons/BigPinkButton.h"
#include "utils/Facebook/events/NewChakraEvent.h"
#include "utils/connections/ServerRequest.h"
#include "utils/globals/GlobalChackra.h"
#include "utils/globals/UserAmulet.h"
#include "utils/sharing/SharePost.h"
#include "utils/sharing/SharingObjectManager.h"
#include "utils/sound/EmbdedSounds.h"

namespace zelvo {

namespace {
// Held weakly: a window that has gone is no longer open.
std::weak_ptr<CongratulationsNewChakraController>& openWindow() {
    static std::weak_ptr<CongratulationsNewChakraController> window;
    return window;
}

// The pointer form of any_cast gives null for another type instead of throwing. A wrong type, a
// record that is no object and a missing id all end as 0, and the request is still sent with that
// 0.
std::int32_t chakraIdOf(const std::any& obj) {
    const auto* record = std::any_cast<platform::json::Json>(&obj);
    if (!record || !record->is_object()) return 0;
    const auto* id = platform::json::find(*record, "id");
    return id ? platform::json::toInt(*id) : 0;
}
}  // namespace

std::shared_ptr<CongratulationsNewChakraController> CongratulationsNewChakraController::newChakra() {
    return openWindow().lock();
}

void CongratulationsNewChakraController::newChakra(const std::shared_ptr<CongratulationsNewChakraController>& window) {
    openWindow() = window;
}

std::shared_ptr<CongratulationsNewChakraView> CongratulationsNewChakraController::windowView() const {
    return std::dynamic_pointer_cast<CongratulationsNewChakraView>(mView);
}

void CongratulationsNewChakraController::initClass(const std::any& obj) {
    // Registered before the request goes out, so newChakra() already finds this window whatever
    // the moment the answer arrives.
    newChakra(selfAs<CongratulationsNewChakraController>());
    auto view = std::make_shared<CongratulationsNewChakraView>();
    mView = view;
    mModel = std::make_shared<CongratulationsNewChakraModel>();
    mModel->initClass(mView, obj);
    view->initClass(obj, mModel);
    ProtoPopupController::initClass(obj);
    // Placed at once, so that the close button stands where it will stay.
    mModel->reposition();
    ServerRequest().newRequest(ServerRequest::CHAKRAS_BY_ID_FOR_NEW_CHAKRA, {{"chakra_id", chakraIdOf(obj)}});
}

void CongratulationsNewChakraController::responseFromServer(const std::shared_ptr<GlobalChackra>& chakra) {
    const auto view = windowView();
    // An answer without a chakra leaves the window as it is. The hasContent check makes a repeated
    // answer harmless: it would otherwise add the click listeners and play the sound a second
    // time.
    if (disposed() || !chakra || !view || view->hasContent()) return;
    mChackraInfo = chakra;
    view->createContent(chakra);

    if (chakra->amulets() && !chakra->amulets()->empty()) {
        // The unlocked amulets are also passed to the current player's resources. Null entries are
        // left out and a missing picture becomes an empty string; with no player or no resources
        // the step is skipped.
        IPlayerResources::Talismans unlocked;
        for (const auto& amulet : *chakra->amulets())
            if (amulet) unlocked.push_back({amulet->id(), amulet->small_image().value_or("")});
        if (const auto& player = GameStorage::getInstance().playerStorage()->current())
            if (const auto resources = player->resources()) resources->UpdateAvailableTalismans(unlocked);
    }

    // The buttons exist only after createContent, so they are hooked up here and not in initClass.
    // The weak pointer keeps the listeners from holding the controller alive through its own view.
    const auto weak = weakAs<CongratulationsNewChakraController>();
    if (const auto& share = view->shareButton())
        shareListener_ = share->addEventListener(BaseButton::TRIGGERED, [weak] {
            if (auto self = weak.lock()) self->shareClick();
        });
    if (const auto& ok = view->okButton())
        okListener_ = ok->addEventListener(BaseButton::TRIGGERED, [weak] {
            if (auto self = weak.lock()) self->okClick();
        });

    mModel->loaded();
    if (auto* app = Zelvo::zelvo())
        if (const auto& sound = app->embdedSound()) sound->soundPlay(EmbdedSounds::NEW_CHAKRA);
}

void CongratulationsNewChakraController::okClick() {
    if (disposed()) return;
    NewChakraEvent event;
    event.setAction(NewChakraEvent::OK);
    event.exec();
    // close calls endChakraStage again, and there the flag turns it into a no-op.
    endChakraStage();
    close();
}

void CongratulationsNewChakraController::shareClick() {
    if (disposed()) return;
    NewChakraEvent event;
    event.setAction(NewChakraEvent::SHARE);
    event.exec();
    if (mChackraInfo) {
        const std::string id = std::to_string(mChackraInfo->id());
        // With an empty object id the share goes out with a null post. For chakra 7 the path given
        // to objectUrl is "objects/chakra/7".
        const auto post = mChackraInfo->SHARING_OBJECT_ID.empty()
                              ? nullptr
                              : SharingObjectManager::getInstance().getSharingObject(mChackraInfo->SHARING_OBJECT_ID);
        SharePost::share(SharePost::objectUrl("objects/chakra/" + id), "chakra", "open", post);
    }
    endChakraStage();
    close();
}

void CongratulationsNewChakraController::endChakraStage() {
    if (stageEnded_) return;
    // Set before the model is called, so a close triggered from inside that call cannot end the
    // stage twice.
    stageEnded_ = true;
    if (auto model = GameMain::main()->model()) model->endChakraPanelUpdate();
}

void CongratulationsNewChakraController::close() {
    if (disposed()) return;
    // Holds a reference until the method returns, in case the base close releases the last owner.
    auto keep = selfAs<CongratulationsNewChakraController>();
    endChakraStage();
    ProtoPopupController::close();
}

void CongratulationsNewChakraController::dispose() {
    // Cleared only when this window is the registered one, so disposing an older window does not
    // unregister a newer one.
    if (openWindow().lock().get() == this) openWindow().reset();
    if (const auto view = windowView()) {
        if (view->shareButton() && shareListener_) view->shareButton()->removeEventListener(shareListener_);
        if (view->okButton() && okListener_) view->okButton()->removeEventListener(okListener_);
    }
    shareListener_ = 0;
    okListener_ = 0;
    ProtoPopupController::dispose();
}

}  // namespace zelvo
