/*
 * Lays out the line for one amulet and runs its countdown. initClass reads the expire time once
 * and starts the timer; after that the time left is counted in ticks. At the end the line stops
 * itself and announces it, leaving its removal to the listener. A shared_ptr must own the line, or
 * the ticks do not reach it.
 */
#include "gameViews/userProfileAndFunds/amulet/AmuletTimerInfo.h"

#include <algorithm>
#include <cctype>

#include "storage/amulet/IAmulet.h"
#include "ui/components/images/ExternalResourceImage.h"
#include "utils/EmbdedGraphick/MainTextureUI.h"
#include "utils/globals/InterfaceVars.h"
#include "utils/helpers/TimeHelper.h"
#include "utils/string/StringUtils.h"

namespace zelvo {

using platform::canvas::GpuTextField;

AmuletTimerInfo::~AmuletTimerInfo() { stopTimer(); }

void AmuletTimerInfo::initClass(const std::shared_ptr<IAmulet>& amulet) {
    amulet_ = amulet;
    // Without an amulet the count starts at -1, so the first tick ends it.
    seconds_ = amulet ? amulet->getExpireTime() : -1;

    if (auto background = MainTextureUI::createImgByName(MainTextureUI::NALANCE_ZELVO_VALUE)) {
        background->touchable(false);
        addChild(background);
    }
    icon_ = std::make_shared<ExternalResourceImage>();
    icon_->x(-15);
    icon_->y(5);
    icon_->touchable(false);
    if (amulet) icon_->init(amulet->small_image(), true);
    addChild(icon_);

    std::string upper = amulet ? amulet->name() : "";
    // Taking unsigned char matters: toupper is undefined for negative values other than EOF, which
    // a plain char can hold.
    std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return std::toupper(c); });
    name_ = std::make_shared<GpuTextField>(155, 30, "");
    InterfaceVars::setTextFieldStyle(*name_, InterfaceVars::USER_PROFILER_AMULET1);
    name_->fontSize(14);
    name_->touchable(false);
    name_->x(14);
    name_->y(9);
    StringUtils::fitText(name_.get(), upper);
    addChild(name_);

    time_ = std::make_shared<GpuTextField>(155, 30, "");
    InterfaceVars::setTextFieldStyle(*time_, InterfaceVars::USER_PROFILER_AMULET2);
    time_->fontSize(14);
    time_->touchable(false);
    time_->x(105);
    time_->y(9);
    addChild(time_);
    // The countdown follows the name once the name's width is known.
    time_->x(name_->textBounds().width + 30);

    createTimer();
}

void AmuletTimerInfo::createTimer() {
    // A repeated call must not leave two timers lowering the same count.
    stopTimer();
    timer_ = std::make_shared<platform::core::Timer>(TICK_MS, 0);
    std::weak_ptr<EventDispatcher> weak = weak_from_this();
    timer_->addEventListener(platform::core::Timer::TIMER, [weak] {
        if (auto self = std::static_pointer_cast<AmuletTimerInfo>(weak.lock())) self->timerHandler();
    });
    timer_->start();
}

void AmuletTimerInfo::timerHandler() {
    if (expired_) return;
    --seconds_;
    // From 2 seconds, the first tick writes 1 and the second expires without writing a time.
    if (seconds_ <= 0) {
        expired_ = true;
        stopTimer();
        // Passed as the event's data, and also keeps the line alive while a listener drops it.
        auto self = std::static_pointer_cast<AmuletTimerInfo>(shared_from_this());
        dispatchEventWith(EXPIRED, false, self);
        return;
    }
    if (time_) time_->text(TimeHelper::getTimeLeft(static_cast<double>(seconds_)));
}

void AmuletTimerInfo::stopTimer() {
    if (!timer_) return;
    timer_->stop();
    // Detaches the tick handler too, so a timer held elsewhere no longer calls the line.
    timer_->removeEventListeners();
    timer_.reset();
}

void AmuletTimerInfo::dispose() {
    stopTimer();
    GameSprite::dispose();
}

}  // namespace zelvo
