/*
 * Carries the common life of a friend popup: building, coming to the front, closing and teardown.
 * `initClass` stores the opener's values, makes view and model, and then calls the virtual
 * `createComponents`, where subclasses add their content. Closing goes through the popup layer, or
 * straight to `dispose` when there is no layer. The `disposed_` flag ties it together: callbacks
 * test it through `gone()` or directly, so a late touch or press does nothing.
 */
#include "gameViews/StageFriendList/FriendsPopUps/ProtoSimplePopupController.h"

#include "Zelvo.h"
#include "gameViews/GameMain.h"
#include "gameViews/StageFriendList/FriendsPopUps/FriendPopupWidgets.h"
#include "gameViews/StageFriendList/FriendsPopUps/FriendsPopupController.h"
#include "gameViews/StageFriendList/FriendsPopUps/ProtoSimplePopupModel.h"
#include "gameViews/StageFriendList/FriendsPopUps/ProtoSimplePopupView.h"
#include "platform/display/Scale9Image.h"
#include "platform/display/TouchEvent.h"
#include "storage/chain/IChain.h"
#include "storage/player/IPlayer.h"
#include "ui/components/buttons/SmallWindowCloseButton.h"
#include "utils/EmbdedGraphick/MainTextureUI.h"
#include "utils/WeakSelf.h"
#include "utils/sound/EmbdedSounds.h"

namespace zelvo {

namespace pd = platform::display;
using platform::json::Json;

ProtoSimplePopupController::ProtoSimplePopupController() = default;

ProtoSimplePopupController::~ProtoSimplePopupController() = default;

const Json* ProtoSimplePopupController::valuesRecord() const { return std::any_cast<Json>(&mValues); }

std::shared_ptr<IPlayer> ProtoSimplePopupController::valuesPlayer() const {
    // The pointer form of `any_cast` gives null on a mismatch instead of throwing. The type must
    // match exactly: values holding a shared pointer to a class derived from `IPlayer` yield no
    // player here.
    if (const auto* player = std::any_cast<std::shared_ptr<IPlayer>>(&mValues)) return *player;
    return nullptr;
}

std::shared_ptr<IChain> ProtoSimplePopupController::valuesChain() const {
    if (const auto* chain = std::any_cast<std::shared_ptr<IChain>>(&mValues)) return *chain;
    return nullptr;
}

std::shared_ptr<ProtoSimplePopupView> ProtoSimplePopupController::createView() {
    return std::make_shared<ProtoSimplePopupView>();
}

std::shared_ptr<ProtoSimplePopupModel> ProtoSimplePopupController::createModel() {
    return std::make_shared<ProtoSimplePopupModel>();
}

void ProtoSimplePopupController::initClass(std::any values) {
    if (disposed_) return;
    // Stored before the virtual calls below, so that overrides can already read the values while
    // they build.
    mValues = std::move(values);
    mView = createView();
    mModel = createModel();
    createComponents();
    playSound();
}

void ProtoSimplePopupController::createComponents() {
    if (!mView) return;
    if (auto back = MainTextureUI::Scale9ImageByName(MainTextureUI::PEOPLE_POPUP)) {
        back->width(mCurrentWidth);
        back->height(mCurrentHeight);
        back_ = back;
    } else {
        // Without the atlas the popup still has a back to touch.
        back_ = std::make_shared<pd::Sprite>();
    }
    // Added first, so the close button and the subclass's content lie above it.
    mView->addChild(back_);
    // The listeners hold the popup weakly: the popup owns the back and the button, and a strong
    // capture would make a cycle that keeps all of them alive.
    std::weak_ptr<ProtoSimplePopupController> weak = weakSelf(*this);
    backListener_ = back_->addEventListener(pd::TouchEvent::TOUCH, [weak](platform::core::Event& e) {
        if (auto self = weak.lock()) self->onBackTouch(e);
    });

    close_ = std::make_shared<SmallWindowCloseButton>();
    // At the default width of 215 this gives x 182.
    close_->x(mCurrentWidth - CLOSE_FROM_RIGHT);
    close_->y(CLOSE_Y);
    closeListener_ = close_->addEventListener(BaseButton::TRIGGERED, [weak] {
        if (auto self = weak.lock(); self && !self->gone()) self->closeClick();
    });
    mView->addChild(close_);
}

void ProtoSimplePopupController::onBackTouch(platform::core::Event& event) {
    if (disposed_) return;
    auto* touch = dynamic_cast<pd::TouchEvent*>(&event);
    if (!touch || !touch->getTouch(back_.get(), pd::TouchPhase::ENDED)) return;
    const auto main = GameMain::main();
    const auto layer = main ? main->friendsPopup() : nullptr;
    if (layer) layer->activate(sharedSelf(*this));
}

void ProtoSimplePopupController::playSound() {
    if (const auto* record = valuesRecord(); record && record->is_object()) {
        // The type is tested before the value is read, so a number 1 or a text "true" leaves the
        // sound on.
        const auto key = record->find(SETTINGS_DISABLE_SOUND);
        if (key != record->end() && key->is_boolean() && key->get<bool>()) return;
    }
    Zelvo* app = Zelvo::zelvo();
    if (app && app->embdedSound()) app->embdedSound()->soundPlay(EmbdedSounds::POPUP_MSG);
}

void ProtoSimplePopupController::closeClick() {
    if (disposed_) return;
    mCloseEvent = nullptr;
    const auto main = GameMain::main();
    const auto layer = main ? main->friendsPopup() : nullptr;
    if (layer)
        layer->dellPopub(sharedSelf(*this));
    else
        dispose();
}

void ProtoSimplePopupController::dispose() {
    if (disposed_) return;
    // Set before the teardown, so a `dispose` or `closeClick` that comes back in during it returns
    // at once.
    disposed_ = true;
    // Subclass content goes while `mView`, its parent, still exists.
    disposeContent();
    if (back_ && backListener_) back_->removeEventListener(backListener_);
    backListener_ = 0;
    if (close_) {
        if (closeListener_) close_->removeEventListener(closeListener_);
        close_->dispose();
    }
    closeListener_ = 0;
    close_.reset();
    back_.reset();
    if (mView) {
        mView->removeFromParent();
        mView->dispose();
    }
    mView.reset();
    mModel.reset();
    mValues.reset();
    mCloseEvent = nullptr;
    userInfo_.reset();
}

std::shared_ptr<BaseButton> ProtoSimplePopupController::button(const std::string& label, double y,
                                                              std::function<void()> action) {
    std::weak_ptr<ProtoSimplePopupController> weak = weakSelf(*this);
    return popupButton(*mView, label, y, [weak, action = std::move(action)] {
        // The lock guards `action`, which may hold a bare pointer to this popup (the member
        // function overload does), and keeps the popup alive until the action returns, even when
        // that action closes it.
        if (auto self = weak.lock(); self && !self->gone()) action();
    });
}

}  // namespace zelvo
