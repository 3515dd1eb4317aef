#pragma once

#include "gameViews/animationEffects/FlightEffectModel.h"

namespace zelvo::ChainZelvoFly {

// The chain point's motion: 1.5 s along the curve, neither shrinking nor leaving stars, landing
// as soon as it arrives.
class ZelvoFlyEffectModel : public FlightEffectModel {
public:
    static constexpr double TIME_FLY = 1.5;

    explicit ZelvoFlyEffectModel(bool isChain = false) : FlightEffectModel(TIME_FLY), isChain_(isChain) {}
    bool isChain() const { return isChain_; }

protected:
    void moved() override;
    void arrived() override;

private:
    bool isChain_;
};

}  // namespace zelvo::ChainZelvoFly
