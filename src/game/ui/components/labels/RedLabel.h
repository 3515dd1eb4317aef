#pragma once

#include <memory>

#include "platform/canvas/GpuTextField.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"

namespace zelvo {

// A red badge with a number: the badge picture with the count in white bold "Arial" 13 over it.
class RedLabel : public platform::display::Sprite {
public:
    RedLabel();

    int counter() const { return counter_; }
    void counter(int value);

    // The badge (none when the atlas is not loaded) and the text.
    const std::shared_ptr<platform::display::Image>& badge() const { return badge_; }
    const std::shared_ptr<platform::canvas::GpuTextField>& text() const { return text_; }

private:
    int counter_ = 0;
    std::shared_ptr<platform::display::Image> badge_;
    std::shared_ptr<platform::canvas::GpuTextField> text_;
};

}  // namespace zelvo
