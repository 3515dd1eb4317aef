#pragma once

#include <memory>

#include "platform/display/Sprite.h"

namespace platform::canvas {
class GpuTextField;
}

namespace zelvo {

// The bonus wheel's quote under the wheels: a line picture, the server's quote and its author,
// built when made.
class Quote : public platform::display::Sprite {
public:
    Quote();

    const std::shared_ptr<platform::canvas::GpuTextField>& quote() const { return quote_; }
    const std::shared_ptr<platform::canvas::GpuTextField>& author() const { return author_; }

private:
    std::shared_ptr<platform::canvas::GpuTextField> quote_;
    std::shared_ptr<platform::canvas::GpuTextField> author_;
};

}  // namespace zelvo
