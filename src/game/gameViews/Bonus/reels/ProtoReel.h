#pragma once

#include <functional>
#include <memory>
#include <numbers>

#include "platform/core/EventDispatcher.h"
#include "platform/display/Image.h"
#include "utils/EmbdedGraphick/TextureEntry.h"
#include "utils/GameSprite.h"

namespace zelvo {

// The base of the bonus wheel's turning pieces. Angles are radians clockwise from the top; speeds
// are radians per display frame. `moveReel()` starts the per-frame `move`, which runs until the
// piece stops or is disposed.
class ProtoReel : public GameSprite {
public:
    static constexpr double PI = std::numbers::pi;
    static constexpr double TWO_PI = 2 * std::numbers::pi;
    // The speed below which a wheel stands.
    static constexpr double STOP_SPEED = 0.002;

    using Random = std::function<double()>;

    virtual void initClass() {}
    // Starts the per-frame `move` (once).
    void moveReel();
    bool moving() const { return moveListener_ != 0; }

    // (0.5 - r) * pi/8 for a uniform r in [0, 1): an aim offset within (-pi/16, pi/16].
    static double randomPositionForStop();
    // Replaces the source of uniform draws in [0, 1) (tests); none restores the generator.
    static void random(Random source);
    static double randomUnit();

    double speed() const { return mSpeed; }
    double braking() const { return mBraking; }
    // The angle, within [0, 2*pi).
    double path() const { return mPath; }

    // Stops the per-frame `move`, then frees the piece.
    void dispose() override;

protected:
    virtual void move() {}
    void stopMove();
    // A new image of the entry centred on the piece's origin, added on top (none without the art).
    std::shared_ptr<platform::display::Image> addCentred(const TextureEntry& entry);
    // The angle moved by `by`, wrapped into [0, 2*pi) by one full turn.
    static double wrap(double angle);

    double mSpeed = 0;
    double mBraking = 0;
    double mPath = 0;

private:
    platform::core::ListenerId moveListener_ = 0;
};

}  // namespace zelvo
