/*
 * Drives a text label from a repeating timer. Each tick lowers the time left, redraws the label
 * and then calls the update callback, while start() redraws without lowering. The text setters
 * rebuild the whole format from the stored values. After dispose() the label and timer are null,
 * so the methods that use them check first.
 */
#include "ui/components/timers/TimerComponent.h"

#include "platform/canvas/TextFormat.h"
#include "utils/helpers/TimeHelper.h"

namespace zelvo {

TimerComponent::TimerComponent() {
    label_ = std::make_shared<platform::controls::Label>();
    label_->setSize(LABEL_WIDTH, LABEL_HEIGHT);
    label_->isHTML(false);
    label_->textRendererFactory([] {
        auto renderer = std::make_shared<platform::controls::TextFieldTextRenderer>();
        renderer->embedFonts(false);
        return renderer;
    });
    updateTextRenderer();
    addChild(label_);

    timer_ = std::make_shared<platform::core::Timer>(TICK_MS, 0);
    // The timer belongs to this widget and is detached in dispose; its listener never outlives it.
    timer_->addEventListener(platform::core::Timer::TIMER, [this] { tick(); });
    // The time left is 0 here, so this tick goes to -1, is put back to 0 and draws the first text;
    // no callback is set yet.
    tick();
}

TimerComponent::~TimerComponent() {
    if (timer_) timer_->removeEventListeners();
}

void TimerComponent::textColor(std::uint32_t rgb) {
    textColor_ = rgb;
    updateTextRenderer();
}

void TimerComponent::textFontFamily(std::string family) {
    textFontFamily_ = std::move(family);
    updateTextRenderer();
}

void TimerComponent::textFontSize(double size) {
    textFontSize_ = size;
    updateTextRenderer();
}

void TimerComponent::updateTextRenderer() {
    if (!label_) return;
    platform::canvas::TextFormat format;
    format.font = textFontFamily_;
    format.size = textFontSize_;
    format.color = textColor_;
    format.bold = false;
    format.align = platform::canvas::TextAlign::Center;
    label_->textFormat(format);
}

// Started with 3 seconds left, it shows 3 at once, and the following ticks report 2, 1, 0 and then
// 0 again.
void TimerComponent::start() {
    showTime();
    if (timer_) timer_->start();
}

void TimerComponent::pause() {
    if (timer_) timer_->stop();
}

void TimerComponent::stop() { pause(); }

void TimerComponent::tick() {
    leftTime_ -= 1;
    // Written as a negated comparison so that NaN, for which every ordering test is false, also
    // becomes 0. A fraction such as 0.5 goes to -0.5 and then 0.
    if (!(leftTime_ >= 0)) leftTime_ = 0;
    showTime();
    if (onUpdate_) {
        // A copy: the callback may replace itself or dispose the widget.
        auto callback = onUpdate_;
        // This stays the last step: after it the label and timer may be gone.
        callback(leftTime_);
    }
}

void TimerComponent::showTime() {
    if (label_) label_->text(preText_ + TimeHelper::getFullTimeLeft(leftTime_) + postText_);
}

// The callback goes first, so nothing is reported during the teardown. A second call finds both
// pointers null and goes straight to the base.
void TimerComponent::dispose() {
    onUpdate_ = nullptr;
    if (timer_) {
        timer_->removeEventListeners();
        timer_->stop();
        timer_.reset();
    }
    if (label_) {
        label_->removeFromParent(true);
        label_.reset();
    }
    Sprite::dispose();
}

}  // namespace zelvo
