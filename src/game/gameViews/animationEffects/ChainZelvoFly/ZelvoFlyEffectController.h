#pragma once

#include "gameViews/animationEffects/ChainZelvoFly/ZelvoFlyEffectModel.h"
#include "gameViews/animationEffects/ChainZelvoFly/ZelvoFlyEffectView.h"
#include "gameViews/animationEffects/FlightEffectController.h"

namespace zelvo::ChainZelvoFly {

// One chain point's flight, which takes itself off the effect layer when it has landed.
class ZelvoFlyEffectController : public FlightEffectController<ZelvoFlyEffectView, ZelvoFlyEffectModel> {
public:
    explicit ZelvoFlyEffectController(bool isChain = false) : isChain_(isChain) {}

    // `startAndEnd` is the path; the motion starts here.
    void initClass(const EffectParams& params) override;
    bool isChain() const { return isChain_; }

private:
    bool isChain_;
};

}  // namespace zelvo::ChainZelvoFly
