/*
 * Supplies the per-frame listener, the random draws and the angle arithmetic for the turning
 * pieces. moveReel registers the listener once, and stopMove removes it and clears the id so that
 * the piece can start again.
 */
#include "gameViews/Bonus/reels/ProtoReel.h"

#include <random>

#include "platform/display/Events.h"
#include "utils/EmbdedGraphick/MainTextureUI.h"

namespace zelvo {

namespace {
ProtoReel::Random& source() {
    static ProtoReel::Random value;
    return value;
}
}  // namespace

void ProtoReel::random(Random s) { source() = std::move(s); }

double ProtoReel::randomUnit() {
    if (source()) return source()();
    static std::mt19937 engine{std::random_device{}()};
    return std::uniform_real_distribution<double>(0.0, 1.0)(engine);
}

// A draw of 0 gives pi/16, about 0.196; a draw of 0.75 gives -pi/32.
double ProtoReel::randomPositionForStop() { return (0.5 - randomUnit()) * PI / 8; }

// Corrects by one turn only, so the input must lie within [-2*pi, 4*pi): 6.5 becomes about 0.217.
double ProtoReel::wrap(double angle) {
    if (angle >= TWO_PI) return angle - TWO_PI;
    if (angle < 0) return angle + TWO_PI;
    return angle;
}

void ProtoReel::moveReel() {
    if (moveListener_) return;
    // Captures a bare `this`, so dispose removes the listener first.
    moveListener_ = addEventListener(platform::display::EnterFrameEvent::ENTER_FRAME, [this] { move(); });
}

void ProtoReel::stopMove() {
    if (!moveListener_) return;
    removeEventListener(platform::display::EnterFrameEvent::ENTER_FRAME, moveListener_);
    moveListener_ = 0;
}

std::shared_ptr<platform::display::Image> ProtoReel::addCentred(const TextureEntry& entry) {
    auto image = MainTextureUI::createImgByName(entry);
    if (!image) return nullptr;
    image->pivotX(image->width() / 2);
    image->pivotY(image->height() / 2);
    addChild(image);
    return image;
}

void ProtoReel::dispose() {
    stopMove();
    GameSprite::dispose();
}

}  // namespace zelvo
