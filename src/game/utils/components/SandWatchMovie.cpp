/*
 * Runs an hourglass animation that alternates between two phases: a clip pass and a turn. The
 * clip's COMPLETE event ends the pass and sets the turning flag; the enter-frame handler then
 * rotates the widget until it clears the flag and restarts the clip. Without frames there is no
 * clip, and the other methods check for that.
 */
#include "utils/components/SandWatchMovie.h"

#include <algorithm>
#include <numbers>

#include "platform/display/Director.h"
#include "platform/display/Events.h"
#include "utils/DebugTrace.h"
#include "utils/EmbdedGraphick/EmbdedMovie.h"

namespace zelvo {

namespace pd = platform::display;

SandWatchMovie::SandWatchMovie() {
    touchable(false);
    auto atlas = EmbdedMovie::getTexture(SHEET);
    auto frames = atlas ? atlas->getTextures(FRAMES) : std::vector<std::shared_ptr<pd::Texture>>{};
    if (frames.empty()) {
        DebugTrace::write("SandWatchMovie: no hourglass frames");
        return;
    }
    movie_ = std::make_shared<pd::MovieClip>(std::move(frames), FPS);
    movie_->loop(false);
    movie_->x(-movie_->width() / 2);
    movie_->y(-movie_->height() / 2);
    addChild(movie_);
    // The juggler is what advances the clip's time, so with no current director the clip stays on
    // its first frame.
    if (auto* director = pd::Director::current()) director->juggler().add(movie_);
    // Both listeners are detached in dispose and belong to objects this widget owns.
    completeListener_ = movie_->addEventListener(pd::MovieClip::COMPLETE, [this] { onComplete(); });
    frameListener_ = addEventListener(pd::EnterFrameEvent::ENTER_FRAME, [this] { onEnterFrame(); });
    movie_->currentFrame(0);
    movie_->play();
}

SandWatchMovie::~SandWatchMovie() { detach(); }

void SandWatchMovie::onComplete() {
    if (!movie_) return;
    movie_->stop();
    // Frame numbers start at 0, so 8 is the ninth frame; a sheet of 5 frames gives min(8, 4) = 4,
    // its last.
    movie_->currentFrame(std::min(TURN_FRAME, movie_->numFrames() - 1));
    turning_ = true;
}

void SandWatchMovie::onEnterFrame() {
    if (!turning_ || !movie_) return;
    angle_ += TURN_STEP_DEGREES;
    // The check comes before the rotation is applied, so 174 is never shown: 28 frames show 6 to
    // 168 degrees, and the 29th resets to upright and replays the clip.
    if (angle_ >= TURN_END_DEGREES) {
        turning_ = false;
        angle_ = 0;
        rotation(0);
        movie_->currentFrame(0);
        movie_->play();
        return;
    }
    // The framework takes radians, so 6 degrees becomes about 0.105.
    rotation(angle_ * std::numbers::pi / 180);
}

double SandWatchMovie::currentWidth() const { return movie_ ? movie_->width() : 0; }

void SandWatchMovie::currentWidth(double value) {
    if (!movie_) return;
    movie_->width(value);
    // The clip's left edge goes half the new width left of the origin: a width of 80 gives x =
    // -40.
    movie_->x(-value / 2);
}

double SandWatchMovie::currentHeight() const { return movie_ ? movie_->height() : 0; }

void SandWatchMovie::currentHeight(double value) {
    if (!movie_) return;
    movie_->height(value);
    movie_->y(-value / 2);
}

// Runs from both dispose and the destructor, so it must bear repeating: ids are zeroed once used.
// The listeners capture this, and a caller may still hold the clip through movie(), so they must
// not outlive the widget.
void SandWatchMovie::detach() {
    if (completeListener_ && movie_) movie_->removeEventListener(pd::MovieClip::COMPLETE, completeListener_);
    completeListener_ = 0;
    if (frameListener_) removeEventListener(pd::EnterFrameEvent::ENTER_FRAME, frameListener_);
    frameListener_ = 0;
    if (movie_)
        if (auto* director = pd::Director::current()) director->juggler().remove(movie_.get());
}

void SandWatchMovie::dispose() {
    // Must come before movie_ is reset, because detaching needs the clip to remove its listener
    // and take it off the juggler.
    detach();
    turning_ = false;
    movie_.reset();
    Sprite::dispose();
}

}  // namespace zelvo
