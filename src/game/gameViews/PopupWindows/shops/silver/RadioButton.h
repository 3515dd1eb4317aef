#pragma once

#include <functional>
#include <memory>

#include "platform/display/Sprite.h"

namespace zelvo {

class cButton;

// The silver shop's radio mark: an "on" and an "off" button of which one shows. Only the off
// button takes a click: the mark turns on and calls `click`. It starts off.
class RadioButton : public platform::display::Sprite {
public:
    void initClass();

    void click(std::function<void()> callback) { click_ = std::move(callback); }
    // Shows the mark on, or off, without calling `click`.
    void selected();
    void notSelectes();
    // The click of the off button.
    void ButtonOffClick();

    bool isOn() const { return on_; }
    const std::shared_ptr<cButton>& buttonOn() const { return buttonOn_; }
    const std::shared_ptr<cButton>& buttonOff() const { return buttonOff_; }

    void dispose() override;

private:
    std::shared_ptr<cButton> buttonOn_;
    std::shared_ptr<cButton> buttonOff_;
    std::function<void()> click_;
    bool on_ = false;
};

}  // namespace zelvo
