#pragma once

#include <memory>

#include "gameViews/barrel/Icons/pBarrelSlot.h"
#include "platform/core/EventDispatcher.h"
#include "platform/display/Image.h"
#include "platform/display/MovieClip.h"

namespace zelvo {

// A card: a picture that blinks twice when its symbol wins, fading out and back in over 23
// display frames a pass.
class BlincMovieBarrelIcon : public pBarrelSlot {
public:
    static constexpr int STEPS = 22;

    void createNewImg(int image_number = 0) override;
    void newImagePosition() override;
    void startAnimation() override;
    void stopAnimation() override;
    void dispose() override;

    int step() const { return step_; }
    bool blinking() const { return listener_ != 0; }

private:
    void attach();
    void detach();
    void blinkStep();

    std::shared_ptr<platform::display::Image> picture_;
    int step_ = 0;
    int mAnimationRepetitions = 0;
    platform::core::ListenerId listener_ = 0;
};

}  // namespace zelvo
