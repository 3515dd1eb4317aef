#pragma once

#include <string>

#include "gameViews/animationEffects/FlightEffectModel.h"

namespace zelvo {

// The scatter point's motion: one second along the curve, the picture shrinking half a pixel each
// frame and leaving two stars each time it has moved more than 25 pixels; then, with a short
// swell, it shrinks to nothing in 0.25 s and lands.
class ZelvoFlyEffectModel : public FlightEffectModel {
public:
    static constexpr double TIME_FLY = 1;
    static constexpr double TIME_SHRINK = 0.25;
    static constexpr double SHRINK_PER_FRAME = 0.5;
    static constexpr double STAR_DISTANCE = 25;

    ZelvoFlyEffectModel() : FlightEffectModel(TIME_FLY) {}

    // The type of the stars.
    void imgType(const std::string& type) { type_ = type; }
    double mForGenerateStars() const { return mForGenerateStars_; }

protected:
    void moved() override;
    void arrived() override;

private:
    void land();

    std::string type_;
    double mForGenerateStars_ = 0;
};

}  // namespace zelvo
