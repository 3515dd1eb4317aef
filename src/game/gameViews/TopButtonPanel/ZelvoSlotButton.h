#pragma once

#include <memory>

#include "platform/display/Image.h"
#include "platform/display/Sprite.h"

namespace zelvo {

class TouchInjector;

// The game's logo at the left of the top panel, with a watcher of its touches. A released touch
// on it does nothing.
class ZelvoSlotButton : public platform::display::Sprite {
public:
    ZelvoSlotButton() = default;
    ~ZelvoSlotButton() override;

    // Puts up the logo picture and starts watching touches.
    void initClass();

    const std::shared_ptr<platform::display::Image>& logo() const { return logo_; }
    const std::shared_ptr<TouchInjector>& injector() const { return injector_; }

    void dispose() override;

private:
    std::shared_ptr<platform::display::Image> logo_;
    std::shared_ptr<TouchInjector> injector_;
};

}  // namespace zelvo
