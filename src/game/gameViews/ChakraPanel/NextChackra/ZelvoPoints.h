#pragma once

#include <array>
#include <memory>

#include "gameViews/ChakraPanel/NextChackra/ZelvoPoint.h"
#include "platform/core/Runtime.h"
#include "platform/display/Sprite.h"

namespace zelvo {

// The ring of 24 progress points around the next chakra. Point i stands at the angle
// i * 2pi / 24 from straight below the centre, clockwise on the screen, 35 px out. A fill lights
// the points inside the fill angle, (2pi - 2pi / 24) * sqrt(earned / needed) of the next chakra,
// by a sweep from point 0 that moves one point every 100 ms (each point lit as the sweep passes
// it, the last one with the long blink) and darkens the points outside the fill at its end. A
// fill during a sweep sends it back to point 0 towards the new angle; a clear stops it. Without a
// next chakra the ring hides for good.
class ZelvoPoints : public platform::display::Sprite {
public:
    static constexpr int sCountPoints = 24;
    static constexpr int PLAY_ANIMATION_TIME = 100;
    static constexpr int WAIT_TIME = 1500;
    static constexpr double RADIUS = 35;

    // Makes and places the points, all unlit.
    void initClass();
    // Fills the ring for the next chakra of the static player record.
    void updateZelvoPoints();
    // Stops a sweep and darkens every point.
    void allNoActive();

    double mPointsAngle() const { return mPointsAngle_; }
    double mValueAngle() const { return mValueAngle_; }
    bool sweeping() const { return point_ != nullptr; }
    bool hiddenForGood() const { return hiddenForGood_; }
    const std::array<std::shared_ptr<ZelvoPoint>, sCountPoints>& mPoints() const { return mPoints_; }

    // The whole number nearest to v, halves upwards.
    static double nearest(double v);

    void dispose() override;

private:
    void sweepStep();
    void endSweep();

    double mPointsAngle_ = 0;
    double mValueAngle_ = 0;
    int updateKoeff = 0;
    std::shared_ptr<ZelvoPoint> point_;
    std::array<std::shared_ptr<ZelvoPoint>, sCountPoints> mPoints_;
    bool hiddenForGood_ = false;
    platform::core::TimeoutHandle sweepTimer_;
};

}  // namespace zelvo
