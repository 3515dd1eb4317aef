#pragma once

#include <memory>

#include "platform/display/Texture.h"
#include "utils/GameSprite.h"

namespace zelvo {

// The screen's background: the pad, with the background pictures laid over it; the picture laid
// last is the one seen. It draws as one flattened batch.
class BackgroundView : public GameSprite {
public:
    BackgroundView();
    // Lays an untouchable picture of the texture at (0, 0) over what the view shows, and flattens.
    // The pictures it covers are released: only the last one can be seen.
    void newBackground(const std::shared_ptr<platform::display::Texture>& texture);
    const std::shared_ptr<platform::display::DisplayObject>& current() const { return current_; }

private:
    std::shared_ptr<platform::display::DisplayObject> current_;
};

}  // namespace zelvo
