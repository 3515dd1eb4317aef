#include "ui/components/touch/TouchInjector.h"

namespace zelvo {

using platform::display::DisplayObject;
using platform::display::TouchEvent;
using platform::display::TouchPhase;

TouchInjector::TouchInjector(std::shared_ptr<DisplayObject> object) : object_(std::move(object)) {
    if (!object_) return;
    // The listener is removed by dispose() or the destructor, while the object (held here) lives.
    listener_ = object_->addEventListener(TouchEvent::TOUCH, [this](platform::core::Event& e) {
        if (auto* touchEvent = dynamic_cast<TouchEvent*>(&e)) onTouch(*touchEvent);
    });
}

TouchInjector::~TouchInjector() { dispose(); }

void TouchInjector::dispose() {
    if (disposed_) return;
    disposed_ = true;
    if (object_ && listener_) object_->removeEventListener(TouchEvent::TOUCH, listener_);
    listener_ = 0;
    removeEventListeners();
}

void TouchInjector::onTouch(TouchEvent& event) {
    if (disposed_) return;
    // A listener may drop the last reference to the injector: keep it to the end of the event.
    auto keep = weak_from_this().lock();
    const auto* touch = event.getTouch(object_.get());
    if (!touch) {
        if (!rolledOver_) return;
        rolledOver_ = false;
        dispatchEventWith(ON_ROLL_OUT, false, object_);
        return;
    }
    switch (touch->phase()) {
        case TouchPhase::HOVER:
            if (rolledOver_) return;
            rolledOver_ = true;
            dispatchEventWith(ON_ROLL_OVER, false, object_);
            return;
        case TouchPhase::MOVED:
            dispatchEventWith(ON_MOVE, false, TouchEvent(event));
            return;
        case TouchPhase::BEGAN:
            dispatchEventWith(ON_DOWN, false, object_);
            return;
        case TouchPhase::ENDED: {
            if (blockEvent_) event.stopPropagation();
            // The injector's own "touch" listeners get the event as it is, on a copy, so that
            // the display tree's walk of the original (and its stopped propagation) is untouched.
            TouchEvent own(event);
            dispatchEvent(own);
            if (disposed_) return;
            dispatchEventWith(ON_TOUCH, false, TouchEvent(event));
            if (disposed_) return;
            dispatchEventWith(ON_UP, false, TouchEvent(event));
            return;
        }
        case TouchPhase::STATIONARY:
            return;
    }
}

}  // namespace zelvo
