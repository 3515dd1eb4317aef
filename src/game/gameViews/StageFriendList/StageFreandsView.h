#pragma once

#include <memory>

#include "platform/display/Sprite.h"

namespace zelvo {

// The friends panel's display container, beside the slot machine.
class StageFreandsView : public platform::display::Sprite {
public:
    // Adds the tab pair's view as the panel's first child (the back of the panel).
    void addFreandsOrStrangers(const std::shared_ptr<platform::display::DisplayObject>& tabs);
    const std::shared_ptr<platform::display::DisplayObject>& freandsOrStrangers() const { return tabs_; }

private:
    std::shared_ptr<platform::display::DisplayObject> tabs_;
};

}  // namespace zelvo
