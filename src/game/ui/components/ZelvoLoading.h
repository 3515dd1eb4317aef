#pragma once

#include <memory>

#include "platform/core/EventDispatcher.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"

namespace zelvo {

// The loading spinner: the picture "score_loading.png" of the small atlas centred on the
// spinner's origin; once started it turns 5 degrees on every display frame about its centre.
// Disposing it stops the turning.
class ZelvoLoading : public platform::display::Sprite {
public:
    static constexpr const char* PICTURE = "score_loading.png";
    static constexpr double STEP_DEGREES = 5;

    ZelvoLoading();
    void start();
    bool running() const { return frameListener_ != 0; }
    // The picture, or none when the atlas is not loaded.
    const std::shared_ptr<platform::display::Image>& picture() const { return picture_; }

    void dispose() override;

private:
    std::shared_ptr<platform::display::Image> picture_;
    platform::core::ListenerId frameListener_ = 0;
};

}  // namespace zelvo
