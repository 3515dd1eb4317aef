/*
 * Turns touch events into tap, hover-start and hover-end callbacks, and shows its picture through
 * an ExternalImage child instead of the base's loader. onRollovered_ pairs a hover start with its
 * end. The hover steps go through the same setters that record the rest values, so those fields
 * hold the enlarged numbers while hovered.
 */
#include "ui/components/images/TouchImage.h"

namespace zelvo {

using platform::display::TouchEvent;
using platform::display::TouchPhase;

TouchImage::TouchImage() {
    touchListener_ = addEventListener(TouchEvent::TOUCH, [this](platform::core::Event& e) {
        if (touchable()) onTouch(static_cast<TouchEvent&>(e));
    });
}

void TouchImage::createImg(const std::string& source_url, const std::string& server) {
    if (disposed()) return;
    // The two parts are joined as they are, so any slash between them must come from the caller.
    sourceUrl_ = server + source_url;
    if (externalImage_) removeChild(externalImage_.get(), true);
    externalImage_ = addChild(std::make_shared<ExternalImage>());
    externalImage_->autoDispose(false);
    externalImage_->init(sourceUrl_, true);
}

void TouchImage::width(double v) {
    animationWidth_ = static_cast<int>(v);
    SimpleImage::width(v);
}
void TouchImage::height(double v) {
    animationHeight_ = static_cast<int>(v);
    SimpleImage::height(v);
}
void TouchImage::x(double v) {
    animationX_ = static_cast<int>(v);
    SimpleImage::x(v);
}
void TouchImage::y(double v) {
    animationY_ = static_cast<int>(v);
    SimpleImage::y(v);
}

void TouchImage::fillRestValues() {
    // Zero counts as not recorded and is replaced by the current value, cut to whole pixels: 48.7
    // gives 48.
    if (animationWidth_ == 0) animationWidth_ = static_cast<int>(SimpleImage::width());
    if (animationHeight_ == 0) animationHeight_ = static_cast<int>(SimpleImage::height());
    if (animationX_ == 0) animationX_ = static_cast<int>(SimpleImage::x());
    if (animationY_ == 0) animationY_ = static_cast<int>(SimpleImage::y());
}

void TouchImage::onTouch(TouchEvent& event) {
    // A callback may drop the last outside reference; this one keeps the object alive until the
    // method returns.
    auto keep = weak_from_this().lock();
    if (event.getTouch(this, TouchPhase::ENDED)) {
        if (touchCallback_) touchCallback_(event);
        return;
    }
    const auto* touch = event.getTouch(this);
    if (event.getTouch(this, TouchPhase::HOVER)) {
        if (onRollovered_) return;
        // Set before the callback, so that a touch event raised inside it cannot start the hover
        // twice.
        onRollovered_ = true;
        if (onRollOverCallback_) onRollOverCallback_(*this);
        fillRestValues();
        if (useAnimation_) {
            // Width 100 at x 10 becomes 102 at 9, and both are recorded; the hover end takes them
            // back to 100 and 10.
            width(animationWidth_ + 2);
            height(animationHeight_ + 2);
            x(animationX_ - 1);
            y(animationY_ - 1);
        }
    } else if (!touch && onRollovered_) {
        onRollovered_ = false;
        if (onRollOutCallback_) onRollOutCallback_(*this);
        fillRestValues();
        if (useAnimation_) {
            width(animationWidth_ - 2);
            height(animationHeight_ - 2);
            x(animationX_ + 1);
            y(animationY_ + 1);
        }
    }
}

void TouchImage::dispose() {
    if (disposed()) return;
    touchCallback_ = nullptr;
    onRollOverCallback_ = nullptr;
    onRollOutCallback_ = nullptr;
    removeEventListener(touchListener_);
    externalImage_.reset();
    mask_.reset();
    SimpleImage::dispose();
}

}  // namespace zelvo
