#pragma once

#include <memory>

#include "platform/display/Image.h"
#include "platform/display/Sprite.h"

namespace zelvo {

// The big window's shadow and background as one flattened, untouchable picture, put under the
// content of the leaderboard, the silver shop and the new-chakra window.
class ScoresBack : public platform::display::Sprite {
public:
    void createBackground();
    const std::shared_ptr<platform::display::Image>& backgroundImage() const { return _backgroundImage; }

private:
    std::shared_ptr<platform::display::Image> _mPad;
    std::shared_ptr<platform::display::Image> _backgroundImage;
};

}  // namespace zelvo
