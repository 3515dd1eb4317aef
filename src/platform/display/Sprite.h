#pragma once

#include "platform/display/DisplayObjectContainer.h"

namespace platform::display {

// The plain container of the game's screens. Flattening is kept as a flag only: the renderer
// batches every frame anyway, so a flattened sprite looks and behaves as an unflattened one.
class Sprite : public DisplayObjectContainer {
public:
    void flatten() { flattened_ = true; }
    void unflatten() { flattened_ = false; }
    bool isFlattened() const { return flattened_; }

private:
    bool flattened_ = false;
};

}  // namespace platform::display
