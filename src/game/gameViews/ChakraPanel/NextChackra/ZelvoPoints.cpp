/*
 * Lights a ring of points one after another until the lit arc matches the share of the next
 * chakra's points already earned. initClass must come first, since a fill reads the points without
 * a null test. updateZelvoPoints sets the target angle, sweepStep advances by arming its own timer
 * again, and endSweep settles the result. point_ is the head of the sweep and doubles as the sign
 * that one is running.
 */
#include "gameViews/ChakraPanel/NextChackra/ZelvoPoints.h"

#include <cmath>
#include <numbers>

#include "utils/WeakSelf.h"
#include "utils/globals/GlobalChackra.h"
#include "utils/globals/MainServerVars.h"
#include "utils/globals/user/Player.h"

namespace zelvo {

namespace {
constexpr double PI = std::numbers::pi;
}

// -2.5 gives -2 here, where std::round would give -3.
double ZelvoPoints::nearest(double v) { return std::floor(v + 0.5); }

void ZelvoPoints::initClass() {
    mPointsAngle_ = 2 * PI / sCountPoints;
    for (int i = 0; i < sCountPoints; ++i) {
        auto p = std::make_shared<ZelvoPoint>();
        p->initClass();
        p->_rotation = i * mPointsAngle_;
        // Point 6 (90 degrees) lands at (-35, 0) and point 1 (15 degrees) at (-9, 34).
        p->x(nearest(RADIUS * std::sin(p->_rotation + PI)));
        p->y(nearest(RADIUS * std::cos(p->_rotation)));
        addChild(p);
        mPoints_[static_cast<std::size_t>(i)] = p;
    }
}

void ZelvoPoints::updateZelvoPoints() {
    const auto& next = MainServerVars::user().nextChackra();
    if (!next) {
        hiddenForGood_ = true;
        visible(false);
        return;
    }
    const double needed = next->zelvo();
    const double full = 2 * PI - 2 * PI / sCountPoints;
    if (needed <= 0) {
        // A chakra that needs no points is reached already.
        mValueAngle_ = full;
    } else {
        const int earned = next->zelvo() - next->lacking_amount_of_zelvo();
        if (earned <= 0) {
            allNoActive();
            return;
        }
        // needed is a double, so the division keeps its fraction. With 25 of 100 earned the root
        // is 0.5 and the angle 172.5 degrees, which takes in points 0 to 11.
        mValueAngle_ = full * std::sqrt(earned / needed);
    }
    updateKoeff = 0;
    if (point_) return;  // the running sweep starts again from point 0 towards the new angle

    std::shared_ptr<ZelvoPoint> highest;
    for (const auto& p : mPoints_)
        if (p->_rotation < mValueAngle_) highest = p;
    if (highest && highest->getState() == ZelvoPoint::NOT_ACTIVE) sweepStep();
}

void ZelvoPoints::sweepStep() {
    if (updateKoeff >= sCountPoints || mPoints_[static_cast<std::size_t>(updateKoeff)]->_rotation > mValueAngle_) {
        endSweep();
        return;
    }
    // The head is lit when the sweep leaves it, so the final one can still become LAST in
    // endSweep.
    if (point_) point_->state(ZelvoPoint::ACTIVE);
    point_ = mPoints_[static_cast<std::size_t>(updateKoeff)];
    ++updateKoeff;
    std::weak_ptr<ZelvoPoints> weak = weakSelf(*this);
    sweepTimer_ = platform::core::TimeoutHandle(PLAY_ANIMATION_TIME, [weak] {
        if (auto self = weak.lock(); self && !self->disposed()) self->sweepStep();
    });
}

void ZelvoPoints::endSweep() {
    if (point_) point_->state(ZelvoPoint::LAST);
    point_.reset();
    for (const auto& p : mPoints_)
        if (p->_rotation > mValueAngle_) p->state(ZelvoPoint::NOT_ACTIVE);
}

void ZelvoPoints::allNoActive() {
    sweepTimer_.cancel();
    // Without this reset the next fill would take the sweep as still running and start none.
    point_.reset();
    for (const auto& p : mPoints_)
        if (p) p->state(ZelvoPoint::NOT_ACTIVE);
}

void ZelvoPoints::dispose() {
    sweepTimer_.cancel();
    point_.reset();
    for (auto& p : mPoints_) p.reset();
    Sprite::dispose();
}

}  // namespace zelvo
