/*
 * Adds a countdown to the sale window and ties BUY to it. Each timer update recentres the label
 * and, at 0, disables BUY; the override of `isEnableBuyAction` then refuses later requests to
 * enable it, such as the one after a failed payment.
 */
#include "gameViews/sales/windows/SalesTimeWindowView.h"

#include <cmath>

#include "gameViews/sales/windows/SalesTimeWindowModel.h"
#include "platform/canvas/Fonts.h"
#include "ui/components/timers/TimerComponent.h"

namespace zelvo {

void SalesTimeWindowView::createComponents() {
    SalesSimpleWindowView::createComponents();
    const auto timed = std::dynamic_pointer_cast<SalesTimeWindowModel>(model_);
    timer_ = addChild(std::make_shared<TimerComponent>());
    timer_->touchable(false);
    timer_->textFontFamily(platform::canvas::Fonts::TITLE);
    timer_->textFontSize(24);
    timer_->textColor(0xFFFFFF);
    timer_->preText(PRE_TEXT);
    timer_->leftTime(timed ? timed->leftTime() : SalesTimeWindowModel::DEFAULT_LEFT_TIME);
    timer_->y(TIMER_Y);
    centreTimer();
    // Weak, because the view owns the timer that keeps this callback.
    std::weak_ptr<platform::core::EventDispatcher> weak = weak_from_this();
    timer_->onUpdate([weak](double secondsLeft) {
        auto self = std::static_pointer_cast<SalesTimeWindowView>(weak.lock());
        if (!self || !self->timer_) return;
        self->centreTimer();
        if (secondsLeft <= 0) self->isEnableBuyAction(false);
    });
    // A window opened with no time left has BUY disabled without waiting for an update.
    if (timer_->leftTime() <= 0) isEnableBuyAction(false);
    timer_->start();
}

void SalesTimeWindowView::isEnableBuyAction(bool enabled) {
    // While there is no timer, before it is created or after `dispose`, the request passes
    // unchanged.
    SalesSimpleWindowView::isEnableBuyAction(enabled && (!timer_ || timer_->leftTime() > 0));
}

void SalesTimeWindowView::centreTimer() {
    if (timer_) timer_->x(std::round((WIDTH - TimerComponent::LABEL_WIDTH) / 2));
}

void SalesTimeWindowView::dispose() {
    if (timer_) timer_->dispose();
    timer_.reset();
    SalesSimpleWindowView::dispose();
}

}  // namespace zelvo
