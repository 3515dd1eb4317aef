#pragma once

#include <functional>
#include <memory>

#include "platform/display/Image.h"
#include "platform/display/Sprite.h"

namespace zelvo::ChainZelvoFly {

// The flying chain point: the points icon, still, with its top-left corner at the origin.
class ZelvoFlyEffectView : public platform::display::Sprite {
public:
    // Makes the picture and then calls `created`.
    void initClass(std::function<void()> created);
    const std::shared_ptr<platform::display::Image>& image() const { return image_; }

private:
    std::shared_ptr<platform::display::Image> image_;
};

}  // namespace zelvo::ChainZelvoFly
