#pragma once

#include <memory>

#include "gameViews/barrel/Icons/pBarrelSlot.h"
#include "platform/core/EventDispatcher.h"
#include "platform/display/Image.h"
#include "platform/display/MovieClip.h"

namespace zelvo {

// The base of the movie icons: the symbol's movie from the icon atlas, stopped on its first
// frame, not looping, on the display framework's animation clock while the icon lives. What
// happens at the movie's end is the icon's own `movieEnded`.
class AtalasMovieBarrelIcon : public pBarrelSlot {
public:
    void createNewImg(int image_number = 0) override;
    void newImagePosition() override;
    void stopAnimation() override;
    void dispose() override;

    const std::shared_ptr<platform::display::MovieClip>& movie() const { return movie_; }
    bool playing() const { return movie_ && movie_->isPlaying(); }

protected:
    // Plays on at 24 frames per second (from the frame it stands on, or from the first).
    void play(bool rewind);
    virtual void movieEnded() {}

    std::shared_ptr<platform::display::MovieClip> movie_;

private:
    void releaseMovie();
    platform::core::ListenerId completeListener_ = 0;
};

}  // namespace zelvo
