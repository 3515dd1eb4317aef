#pragma once

#include "gameViews/animationEffects/FlightEffectController.h"
#include "gameViews/animationEffects/ZelvoFly/ZelvoFlyEffectModel.h"
#include "gameViews/animationEffects/ZelvoFly/ZelvoFlyEffectView.h"

namespace zelvo {

// One scatter point's flight, from its picture's making to its landing, after which it takes
// itself off the effect layer.
class ZelvoFlyEffectController : public FlightEffectController<ZelvoFlyEffectView, ZelvoFlyEffectModel> {
public:
    static constexpr const char* BLUE = "blue";
    static constexpr const char* RED = "red";

    // `startAndEnd` is the path, `imgType` the picture ("blue" when absent); the motion starts here.
    void initClass(const EffectParams& params) override;
};

}  // namespace zelvo
