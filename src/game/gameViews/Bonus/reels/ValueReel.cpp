/*
 * Drives a value wheel: moveStop turns a sector and a resting angle into a constant braking, and
 * move applies it at each step until the wheel stands and reports.
 */
#include "gameViews/Bonus/reels/ValueReel.h"

#include "gameViews/barrel/BarrelSounds.h"

namespace zelvo {

void ValueReel::initClass() {
    maxSpeed = TWO_PI / T;
    mSpeed = maxSpeed;
}

int ValueReel::indexOf(int value) const {
    const Table& values = table();
    for (int i = 0; i < SECTORS; ++i)
        if (values[static_cast<std::size_t>(i)] == value) return i;
    return SECTORS - 1;
}

double ValueReel::brakingDistance(double angle, double target, int direction) {
    // Turning clockwise from 0 to pi/2 gives pi/2, which is under pi, so the wheel travels 5*pi/2
    // instead and never brakes abruptly.
    double d = direction > 0 ? target - angle : angle - target;
    while (d < PI) d += TWO_PI;
    return d;
}

void ValueReel::moveStop(double stopAngle, int index, std::function<void()> callback) {
    callback_ = std::move(callback);
    // The middle of sector 2, for example, lies at 2 * pi/4 + pi/8 = 5*pi/8, before the random
    // shift.
    const double aim = index * PI / 4 + PI / 8 + randomPositionForStop();
    const double target = stopAngle - aim;
    const double d = brakingDistance(mPath, target, direction());
    // From v^2 = 2 * a * d; negative because move() adds it. At full speed pi/100 and d = pi the
    // speed falls by pi/20000 a frame, reaching 0 in about 200 frames.
    mBraking = -mSpeed * mSpeed / (2 * d);
}

void ValueReel::move() {
    mSpeed += mBraking;
    if (mSpeed < STOP_SPEED) {
        stopMove();
        // Set before the callback, which checks this flag on both wheels.
        isStoped = true;
        barrel_sounds::play(EmbdedSounds::ZELVO_REEL_WOOD_STOP);
        if (auto callback = std::move(callback_)) {
            callback_ = nullptr;
            callback();
        }
        return;
    }
    mPath = wrap(mPath + direction() * mSpeed);
    rotation(mPath);
}

}  // namespace zelvo
