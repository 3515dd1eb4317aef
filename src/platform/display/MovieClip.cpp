/*
 * Plays a list of textures against a clock: time_ counts seconds from the start of frame 0,
 * current_ is the frame on show, and a frame's start is found by adding up the durations before
 * it. advanceTime moves the clock and then the frame, while currentFrame and stop set the frame
 * and put the clock at its start. Both ways end in show, which hands the frame's texture to the
 * image. The list holds at least one frame from construction on, so indexing with current_ needs
 * no test for an empty list.
 */
#include "platform/display/MovieClip.h"

#include <cmath>
#include <stdexcept>

namespace platform::display {

namespace {
// Frame times add up in steps of display frames (0.020, 0.021 s); within this a frame's end is met.
constexpr double kEpsilon = 1e-9;

// Runs in the constructor's initialiser list, before its body, so an empty list or a null first
// texture throws before the Image base is built.
std::shared_ptr<Texture> firstOf(const std::vector<std::shared_ptr<Texture>>& textures) {
    if (textures.empty() || !textures.front()) throw std::invalid_argument("MovieClip needs at least one texture");
    return textures.front();
}
}  // namespace

MovieClip::MovieClip(std::vector<std::shared_ptr<Texture>> textures, double fps) : Image(firstOf(textures)), fps_(fps) {
    // Written as a negation so that NaN is refused along with zero and negative rates.
    if (!(fps > 0)) throw std::invalid_argument("MovieClip needs a frame rate above 0");
    for (auto& t : textures) {
        if (!t) throw std::invalid_argument("MovieClip frame without a texture");
        frames_.push_back(Frame{t, 1.0 / fps});
    }
}

void MovieClip::checkFrame(int index, int size) const {
    if (index < 0 || index >= size) throw std::out_of_range("invalid frame index " + std::to_string(index));
}

void MovieClip::addFrame(std::shared_ptr<Texture> texture, double duration) {
    addFrameAt(numFrames(), std::move(texture), duration);
}

void MovieClip::addFrameAt(int index, std::shared_ptr<Texture> texture, double duration) {
    // An index equal to numFrames() is allowed and appends, which is what addFrame relies on.
    if (index < 0 || index > numFrames()) throw std::out_of_range("invalid frame index " + std::to_string(index));
    if (!texture) throw std::invalid_argument("MovieClip frame without a texture");
    // A duration of zero or less, such as the default -1, means one frame at the current rate: at
    // 10 fps, 0.1 s.
    frames_.insert(frames_.begin() + index, Frame{std::move(texture), duration > 0 ? duration : 1.0 / fps_});
}

void MovieClip::removeFrameAt(int index) {
    checkFrame(index, numFrames());
    if (numFrames() == 1) throw std::invalid_argument("MovieClip must keep at least one frame");
    frames_.erase(frames_.begin() + index);
    // Removing the last frame while it is on show steps back to the new last one: with 3 frames
    // and current_ 2, current_ becomes 1. show runs even when the index stays, as another texture
    // may now sit there.
    if (current_ >= numFrames()) current_ = numFrames() - 1;
    show(current_);
}

const std::shared_ptr<Texture>& MovieClip::getFrameTexture(int index) const {
    checkFrame(index, numFrames());
    return frames_[index].texture;
}

double MovieClip::getFrameDuration(int index) const {
    checkFrame(index, numFrames());
    return frames_[index].duration;
}

void MovieClip::setFrameDuration(int index, double seconds) {
    checkFrame(index, numFrames());
    if (!(seconds > 0)) throw std::invalid_argument("frame duration must be above 0");
    frames_[index].duration = seconds;
}

void MovieClip::fps(double value) {
    if (!(value > 0)) throw std::invalid_argument("MovieClip needs a frame rate above 0");
    // The position within the frame is taken as a fraction before the durations are overwritten,
    // so the clip keeps its place. At 10 fps with frame 2 at 0.25 s the fraction is 0.5; at 20 fps
    // the time becomes 0.1 + 0.025 = 0.125 s.
    double at = frameStart(current_);
    double into = time_ - at;
    double ratio = frames_[current_].duration > 0 ? into / frames_[current_].duration : 0;
    fps_ = value;
    for (auto& f : frames_) f.duration = 1.0 / value;
    time_ = frameStart(current_) + ratio * frames_[current_].duration;
}

double MovieClip::frameStart(int index) const {
    double t = 0;
    for (int i = 0; i < index; ++i) t += frames_[i].duration;
    return t;
}

double MovieClip::totalTime() const { return frameStart(numFrames()); }

void MovieClip::show(int index) {
    current_ = index;
    if (texture() != frames_[index].texture) texture(frames_[index].texture);
}

void MovieClip::currentFrame(int index) {
    checkFrame(index, numFrames());
    show(index);
    time_ = frameStart(index);
}

void MovieClip::stop() {
    playing_ = false;
    currentFrame(0);
}

bool MovieClip::isPlaying() const { return playing_ && (loop_ || !isComplete()); }

bool MovieClip::isComplete() const { return !loop_ && time_ + kEpsilon >= totalTime(); }

void MovieClip::advanceTime(double seconds) {
    if (!playing_ || seconds <= 0 || disposed()) return;
    const double total = totalTime();
    // A clip already at its end stays there unless it loops. A looping one can stand here too, for
    // instance when loop was switched on after the end, and starts again from frame 0.
    if (time_ + kEpsilon >= total) {
        if (!loop_) return;
        time_ = 0;
        show(0);
    }
    time_ += seconds;
    bool complete = false;
    double rest = 0;
    double frameEnd = frameStart(current_) + frames_[current_].duration;
    int frame = current_;
    // One step may pass several frames: with frames of 0.1 s, going from 0.05 by 0.2 to 0.25 s
    // ends on frame 2. Past the last frame, the time is held at the total and the excess kept in
    // rest.
    while (time_ + kEpsilon >= frameEnd) {
        if (frame == numFrames() - 1) {
            complete = true;
            rest = time_ - total;
            time_ = total;
            break;
        }
        ++frame;
        frameEnd += frames_[frame].duration;
    }
    show(frame);
    if (complete) {
        // Holds the clip while listeners run, since one of them may drop the last other reference
        // and the members are read again afterwards.
        std::shared_ptr<core::EventDispatcher> keep = weak_from_this().lock();
        dispatchEventWith(COMPLETE);
        // Read after the dispatch, because a listener may have paused, stopped or disposed the
        // clip or turned looping off.
        if (loop_ && playing_ && !disposed()) {
            time_ = 0;
            show(0);
            // A frame longer than the whole clip skips the laps it missed.
            if (rest > total) rest = std::fmod(rest, total);
            // The excess is played in the new lap, so a late step does not slow the loop: with a
            // total of 0.3 s and a rest of 0.7 s, 0.1 s is left to play.
            if (rest > kEpsilon) advanceTime(rest);
        }
    }
}

}  // namespace platform::display
