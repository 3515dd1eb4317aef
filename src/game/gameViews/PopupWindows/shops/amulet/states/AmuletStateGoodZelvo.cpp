/*
 * Adds a one-second countdown to the owned state. initClass picks the starting seconds and starts
 * the timer; each tick lowers left_ and rewrites the text, and the tick that reaches zero stops
 * the timer and asks the open store to remove the amulet.
 */
#include "gameViews/PopupWindows/shops/amulet/states/AmuletStateGoodZelvo.h"

#include "gameViews/PopupWindows/shops/AmuletStoreController.h"
#include "platform/canvas/GpuTextField.h"
#include "platform/core/Timer.h"
#include "storage/GameStorage.h"
#include "storage/amulet/IAmulet.h"
#include "storage/player/IPlayer.h"
#include "storage/player/IPlayerResources.h"
#include "storage/player/PlayerStorage.h"
#include "utils/globals/InterfaceVars.h"
#include "utils/helpers/TimeHelper.h"

namespace zelvo {

void AmuletStateGoodZelvo::initClass(const std::shared_ptr<StorePackage>& package,
                                     const std::shared_ptr<platform::display::Sprite>& highlightLayer) {
    // Runs first because amuletId_, compared below with the held amulet, is not set in this class.
    AmuletStateOwned::initClass(package, highlightLayer);

    left_ = DEFAULT_LEFT;
    const auto& player = GameStorage::getInstance().playerStorage()->current();
    const auto resources = player ? player->resources() : nullptr;
    const auto& held = resources ? resources->good_zelvo_amulet() : nullptr;
    // The value is used as seconds still left, since each tick takes one off; an amulet with
    // another id keeps the default hour.
    if (held && held->id() == amuletId_) left_ = held->getExpireTime();

    // The text stays empty until the first tick.
    text_ = std::make_shared<platform::canvas::GpuTextField>(155, 30, "");
    InterfaceVars::setTextFieldStyle(*text_, InterfaceVars::STORE_TIMER);
    text_->touchable(false);
    text_->x(5);
    text_->y(180);
    addChild(text_);

    timer_ = std::make_shared<platform::core::Timer>(TICK_MS, 0);
    std::weak_ptr<EventDispatcher> weak = weak_from_this();
    timer_->addEventListener(platform::core::Timer::TIMER, [weak] {
        auto self = std::static_pointer_cast<AmuletStateGoodZelvo>(weak.lock());
        if (self && !self->disposed()) self->tick();
    });
    timer_->start();
}

bool AmuletStateGoodZelvo::counting() const { return timer_ && timer_->running(); }

void AmuletStateGoodZelvo::tick() {
    --left_;
    // From 3600 the first tick shows 3599; from 1, 0 or less it goes straight to the expired
    // branch.
    if (left_ > 0) {
        if (text_) text_->text(TimeHelper::getTimeLeft(static_cast<double>(left_)));
        return;
    }
    // Stopped before the store is called, so no second tick can ask for the removal again.
    if (timer_) timer_->stop();
    if (text_) text_->text(EXPIRED);
    // The store takes the column out; it frees this state only after this tick has returned.
    if (auto* store = AmuletStoreController::amuletStore(); store && parent()) store->removeAmulet(amuletId_);
}

void AmuletStateGoodZelvo::dispose() {
    if (disposed()) return;
    if (timer_) {
        // Stopping and clearing the listeners comes before the base's dispose, so no tick reaches
        // a half-disposed state.
        timer_->stop();
        timer_->removeEventListeners();
    }
    timer_.reset();
    text_.reset();
    AmuletStateOwned::dispose();
}

}  // namespace zelvo
