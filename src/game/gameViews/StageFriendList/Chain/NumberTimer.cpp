/*
 * Drives a countdown text from a one-second timer that starts in the constructor, before a caller
 * has set a count. time() changes the count and the text without touching the timer. Both tick()
 * and an early stop end through stopTime(), which latches the end.
 */
#include "gameViews/StageFriendList/Chain/NumberTimer.h"

#include "platform/canvas/GpuTextField.h"
#include "platform/core/Timer.h"
#include "utils/globals/InterfaceVars.h"

namespace zelvo {

NumberTimer::NumberTimer() {
    field_ = std::make_shared<platform::canvas::GpuTextField>(200, 30, "", InterfaceVars::MAIN_FONT);
    InterfaceVars::setTextFieldStyle(*field_, InterfaceVars::FONT1);
    field_->touchable(false);
    addChild(field_);
    timer_ = std::make_shared<platform::core::Timer>(TICK_MS, MAX_TICKS);
    // The timer belongs to the countdown, which it never outlives: a plain pointer is safe here.
    tickListener_ = timer_->addEventListener(platform::core::Timer::TIMER, [this] { tick(); });
    timer_->start();
}

NumberTimer::~NumberTimer() {
    if (timer_) timer_->stop();
}

// A count of 60 stays in seconds, as "0:60", and a negative count gets no padding.
std::string NumberTimer::format(int count) {
    return std::string("0:") + (count >= 0 && count < 10 ? "0" : "") + std::to_string(count);
}

void NumberTimer::time(int value) {
    count_ = value < 0 ? 0 : value;
    show();
}

void NumberTimer::fontSize(double size) {
    if (field_) field_->fontSize(size);
}

void NumberTimer::show() {
    if (field_) field_->text(format(count_));
}

void NumberTimer::tick() {
    // Shown before counting down: after time(2) the ticks show 0:02 and then 0:01, and the second
    // one brings the count to 0 and ends it.
    show();
    --count_;
    if (count_ <= 0) stopTime();
}

void NumberTimer::stopTime() {
    if (timer_) timer_->stop();
    if (ended_) return;
    // Set before the callback, so a stopTime() made from inside it does not call back again.
    ended_ = true;
    // Through a copy: the callback may free the countdown.
    if (auto callback = end_) callback();
}

bool NumberTimer::running() const { return timer_ && timer_->running(); }

void NumberTimer::dispose() {
    if (timer_) {
        timer_->stop();
        timer_->removeEventListener(tickListener_);
    }
    timer_.reset();
    end_ = nullptr;
    field_.reset();
    Sprite::dispose();
}

}  // namespace zelvo
