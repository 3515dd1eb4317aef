/*
 * Counts down the seconds a special amulet has left and writes them to a text field. `initClass`
 * reads the starting value from the player storage once and starts the timer; from then on each
 * tick works on the local `left_` alone. The count ends itself at zero, or earlier through
 * `dispose`.
 */
#include "gameViews/PopupWindows/shops/amulet/states/AmuletWithTimer.h"

#include "platform/canvas/GpuTextField.h"
#include "platform/core/Timer.h"
#include "platform/display/Image.h"
#include "storage/GameStorage.h"
#include "storage/amulet/IAmulet.h"
#include "storage/amulet/ISpecialAmuletList.h"
#include "storage/player/IPlayer.h"
#include "storage/player/IPlayerResources.h"
#include "storage/player/PlayerStorage.h"
#include "utils/EmbdedGraphick/MainTextureUI.h"
#include "utils/globals/InterfaceVars.h"
#include "utils/globals/StoreItem.h"
#include "utils/globals/StorePackage.h"
#include "utils/helpers/TimeHelper.h"

namespace zelvo {

void AmuletWithTimer::initClass(const std::shared_ptr<StorePackage>& package) {
    owned_ = MainTextureUI::createImgByName(MainTextureUI::ICON_TALISMAN_SHOP_OWNED);
    if (owned_) {
        owned_->touchable(false);
        addChild(owned_);
    }

    left_ = DEFAULT_LEFT;
    const auto item = package && !package->items().empty() ? package->items().front() : nullptr;
    const auto& player = GameStorage::getInstance().playerStorage()->current();
    const auto resources = player ? player->resources() : nullptr;
    const auto special = resources ? resources->special_amulets() : nullptr;
    // `left_` keeps the default when the package, player or list is missing or no id matches. The
    // first match wins.
    if (item && special) {
        for (const auto& amulet : special->list()) {
            if (amulet && amulet->id() == item->id()) {
                left_ = amulet->getExpireTime();
                break;
            }
        }
    }

    text_ = std::make_shared<platform::canvas::GpuTextField>(155, 30, "");
    InterfaceVars::setTextFieldStyle(*text_, InterfaceVars::STORE_TIMER);
    text_->touchable(false);
    text_->y(245);
    addChild(text_);

    // The interval must stay at one second, since `tick` takes exactly 1 from a value in seconds.
    timer_ = std::make_shared<platform::core::Timer>(TICK_MS, 0);
    std::weak_ptr<EventDispatcher> weak = weak_from_this();
    timer_->addEventListener(platform::core::Timer::TIMER, [weak] {
        auto self = std::static_pointer_cast<AmuletWithTimer>(weak.lock());
        if (self && !self->disposed()) self->tick();
    });
    timer_->start();
}

bool AmuletWithTimer::counting() const { return timer_ && timer_->running(); }

// From 2, the first tick shows 1 and the second stops the timer and shows 0. A start at 0 gives -1
// on the first tick, which also stops, and the text is clamped to 0.
void AmuletWithTimer::tick() {
    --left_;
    if (left_ <= 0) stopTimer();
    if (text_) text_->text(TimeHelper::getTimeLeft(static_cast<double>(left_ < 0 ? 0 : left_)));
}

void AmuletWithTimer::stopTimer() {
    if (timer_) timer_->stop();
}

void AmuletWithTimer::dispose() {
    if (disposed()) return;
    // The timer is stopped and its listeners removed first, so one still referenced elsewhere no
    // longer calls into this state.
    if (timer_) {
        timer_->stop();
        timer_->removeEventListeners();
    }
    timer_.reset();
    owned_.reset();
    text_.reset();
    Sprite::dispose();
}

}  // namespace zelvo
