#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "platform/core/EventDispatcher.h"
#include "ui/components/buttons/BaseButton.h"

namespace zelvo {

// A window model's hold on a close button that closes once: the first press stops listening and
// then runs the callback (the window is on its way out after it). Holding another button, or none,
// and `release` stop listening to the one before.
class OneShotPress {
public:
    OneShotPress() = default;
    OneShotPress(const OneShotPress&) = delete;
    OneShotPress& operator=(const OneShotPress&) = delete;
    ~OneShotPress() { release(); }

    void hold(const std::shared_ptr<BaseButton>& button, std::function<void()> onPress) {
        stopListening();
        button_ = button;
        if (!button) return;
        listener_ = button->addEventListener(BaseButton::TRIGGERED, [this, onPress = std::move(onPress)] {
            stopListening();
            if (onPress) onPress();
        });
    }
    void release() {
        stopListening();
        button_.reset();
    }

private:
    void stopListening() {
        if (button_ && listener_) button_->removeEventListener(listener_);
        listener_ = 0;
    }

    std::shared_ptr<BaseButton> button_;
    platform::core::ListenerId listener_ = 0;
};

}  // namespace zelvo
