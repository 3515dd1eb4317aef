#pragma once

#include <memory>

#include "platform/core/EventDispatcher.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"

namespace zelvo {

// The loading spinner: the picture "score_loading.png" of the small atlas centred on the
// spinner's origin; while playing it turns 5 degrees clockwise about its centre on every display
// frame (one turn in 72 frames). Without the picture (atlas not loaded) it stays empty and
// neither starts nor stops. Disposing it ends the turning.
class ZelvoLoading : public platform::display::Sprite {
public:
    static constexpr const char* PICTURE = "score_loading.png";
    static constexpr double ROTATION_ANGLE = 5;

    ZelvoLoading();
    void start();
    // Ends the turning; the picture keeps its angle.
    void stop();
    bool isPlaying() const { return playing_; }
    // The picture, or none when the atlas is not loaded.
    const std::shared_ptr<platform::display::Image>& picture() const { return picture_; }

    void dispose() override;

private:
    void detachFrames();

    std::shared_ptr<platform::display::Image> picture_;
    platform::core::ListenerId frameListener_ = 0;
    bool playing_ = false;
    double speed_ = ROTATION_ANGLE;
};

}  // namespace zelvo
