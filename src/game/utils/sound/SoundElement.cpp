/*
 * Plays one sound in passes and keeps its channel's volume up to date. `soundPlay` opens a channel
 * and sets a timer for the end of the pass; that timer leads to an end fade, a repeat or a stop.
 * Fades, silence steps and controlled-volume ramps each change one factor and then call
 * `applyVolume`, which multiplies them for the tracked channel. Each step schedules the next one
 * itself, and the silence and ramp steps settle or end once the channel is gone.
 */
#include "utils/sound/SoundElement.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "utils/controllers/EnterFrameTimer.h"
#include "utils/sound/LoadSounds.h"

namespace zelvo {

namespace {
constexpr std::int64_t STEP_MS = 100;   // one fade or ramp step
constexpr int SILENCE_STEP_FRAMES = 6;  // one silence step, on the frame timer
constexpr double SILENCE_STEP = 0.05;
constexpr double RAMP_DOWN = 0.04;
constexpr double RAMP_UP = 0.02;
// Repeated steps of 0.05, 0.04 and 0.02 do not land exactly on their ends in binary; a factor
// this close counts as there.
constexpr double EPSILON = 1e-9;
}  // namespace

// The silence factor begins at 0, so passes are mute until a first `silence` or `popupSilence`
// call works it out.
SoundElement::SoundElement(std::string name, std::string path, std::string type)
    : mName(std::move(name)), mPath(std::move(path)), mType(std::move(type)) {}

SoundElement::~SoundElement() = default;

void SoundElement::sound(std::shared_ptr<platform::media::Sound> data) {
    mSound = std::move(data);
    mProgress = 1;
}

// Capturing plain `this` is enough because the loader runs both callbacks before `load` returns.
// After a failed load the earlier data and progress stay as they were.
void SoundElement::startLoad() {
    LoadSounds().load(
        mPath, [this](double ratio) { mProgress = ratio; },
        [this](const std::shared_ptr<platform::media::Sound>& data) { sound(data); });
}

platform::core::TimeoutHandle SoundElement::after(std::int64_t ms, void (SoundElement::*step)()) {
    // The handle is a member of this element and cancels the call when the element goes.
    return platform::core::TimeoutHandle(ms, [this, step] { (this->*step)(); });
}

// With `controlled` false the ramp factor is left out: volume 50 at silence 0.5 sets the channel
// to 0.25 whatever the ramp has reached.
void SoundElement::applyVolume(platform::media::SoundChannel& channel, double volume, bool controlled) const {
    // The factors come from repeated steps of 0.05, 0.04 and 0.02, which binary fractions miss
    // by a hair: 40 x 0.85 must give 34, not 33.
    const double v = std::trunc(volume * mSilenceValue * (controlled ? mCurrentControlledVolume : 1.0) + EPSILON);
    channel.volume(v < 0 ? 0.0 : v / 100.0);
}

void SoundElement::applyVolume() {
    if (mSoundChannel) applyVolume(*mSoundChannel, mVolume, true);
}

void SoundElement::soundPlay() {
    if (!mSound) return;
    // A new pass: the earlier pass's timers go, and its channel plays out untracked.
    mSoundTimer.cancel();
    mFadingTimer.cancel();
    mVolume = params_.startFading != 0 ? 0 : params_.volume;
    // The channel does not exist yet, so `applyVolume` cannot be used; this must stay the same
    // formula, or the pass would open at one level and jump at the next step.
    const double start = std::trunc(mVolume * mSilenceValue * mCurrentControlledVolume + EPSILON);
    mSoundChannel = mSound->play(params_.startTime, 0, start < 0 ? 0.0 : start / 100.0);
    if (!mSoundChannel) return;
    if (params_.startFading != 0) mFadingTimer = after(STEP_MS, &SoundElement::startFadeStep);
    // What remains before the end fade: a 10000 ms sound with 500 ms cut at each end, startFading
    // 10 and endFading 20 gives 10000 - 500 - 500 - 1000 - 2000 = 6000 ms.
    const std::int64_t length = mSound->lengthMs() - params_.startTime - params_.endTime -
                                STEP_MS * params_.startFading - STEP_MS * params_.endFading;
    // A file shorter than its times and fades plays once to its end, and nothing follows.
    if (length >= 0) mSoundTimer = after(length, &SoundElement::timerEndMusicHandler);
}

// Each step is a share of 100, not of the configured volume: with startFading 10 and volume 50 the
// fade goes 10, 20, 30, 40, 50 and stops after five steps.
void SoundElement::startFadeStep() {
    mVolume = static_cast<std::int32_t>(std::trunc(mVolume + 100.0 / params_.startFading));
    applyVolume();
    if (mVolume < params_.volume) mFadingTimer = after(STEP_MS, &SoundElement::startFadeStep);
}

void SoundElement::timerEndMusicHandler() {
    if (params_.endFading != 0) {
        mVolume = params_.volume;
        fadeEndVolume();
    } else if (params_.repeat) {
        // The old channel is not stopped here, so whatever remains of the ended pass can still
        // sound under the new one.
        soundPlay();
    } else {
        soundStop();
    }
}

void SoundElement::fadeEndVolume() {
    mFadingTimer = after(STEP_MS, &SoundElement::timerEndVolumeHandler);
}

// endFading 4 takes 25 off per step, so volume 100 goes 75, 50, 25, 0, and only the step that
// reaches 0 repeats or stops.
void SoundElement::timerEndVolumeHandler() {
    mVolume = static_cast<std::int32_t>(std::trunc(mVolume - 100.0 / params_.endFading));
    applyVolume();
    if (mVolume > 0) {
        mFadingTimer = after(STEP_MS, &SoundElement::timerEndVolumeHandler);
    } else if (params_.repeat) {
        soundPlay();
    } else {
        soundStop();
    }
}

void SoundElement::soundStop() {
    mSoundTimer.cancel();
    mFadingTimer.cancel();
    if (mSoundChannel) {
        mSoundChannel->stop();
        // Dropping the channel also marks the element as stopped: pending silence and ramp steps
        // test it, and later silence changes take effect without a fade.
        mSoundChannel.reset();
    }
}

void SoundElement::silence(bool value) {
    mSilence = value;
    silenceChanged();
}

void SoundElement::popupSilence(bool value) {
    mPopupSilence = value;
    silenceChanged();
}

void SoundElement::silenceChanged() {
    if (mSoundChannel) {
        if (auto* timer = EnterFrameTimer::globalTimer()) {
            std::weak_ptr<int> alive = life_;
            timer->addTimerFrames(SILENCE_STEP_FRAMES, [this, alive] {
                if (!alive.expired()) silenceStep();
            });
            return;
        }
        // No frame timer yet: the new silence applies at once.
        mSilenceValue = silenced() ? 0 : 1;
        applyVolume();
        return;
    }
    mSilenceValue = silenced() ? 0 : 1;
}

// The switches are read again at each step, so a change halfway turns the fade around from its
// present factor instead of restarting it from 0 or 1.
void SoundElement::silenceStep() {
    if (!mSoundChannel) {
        mSilenceValue = silenced() ? 0 : 1;
        return;
    }
    bool further = false;
    if (silenced()) {
        mSilenceValue -= SILENCE_STEP;
        further = mSilenceValue > EPSILON;
        // Snapping to the exact end keeps the rounding left by twenty steps of 0.05 out of the
        // next fade.
        if (!further) mSilenceValue = 0;
    } else {
        mSilenceValue += SILENCE_STEP;
        further = mSilenceValue < 1 - EPSILON;
        if (!further) mSilenceValue = 1;
    }
    applyVolume();
    if (!further) return;
    if (auto* timer = EnterFrameTimer::globalTimer()) {
        std::weak_ptr<int> alive = life_;
        timer->addTimerFrames(SILENCE_STEP_FRAMES, [this, alive] {
            if (!alive.expired()) silenceStep();
        });
    } else {
        mSilenceValue = silenced() ? 0 : 1;
        applyVolume();
    }
}

// A target of 0 starts no ramp: the present factor is applied again, though a ramp already running
// reads the new target and heads for it.
void SoundElement::controlledVolume(double value) {
    mControlledVolume = value;
    if (value != 0) {
        // Several ramp steps can be waiting at once, so the handles are kept in a list; spent ones
        // are dropped first to stop it growing with every step.
        std::erase_if(ramps_, [](const platform::core::TimeoutHandle& h) { return !h.pending(); });
        ramps_.push_back(after(STEP_MS, &SoundElement::rampStep));
    } else {
        applyVolume();
    }
}

// From 1 to a target of 50, thirteen steps of 0.04 reach 0.48, past 0.5, and the factor is then
// set to 0.5. The way back up takes 25 steps of 0.02.
void SoundElement::rampStep() {
    if (!mSoundChannel) return;
    const double target = mControlledVolume / 100.0;
    if (target < mCurrentControlledVolume - EPSILON) {
        mCurrentControlledVolume -= RAMP_DOWN;
        applyVolume();
        if (target >= mCurrentControlledVolume - EPSILON) {
            mCurrentControlledVolume = target;
            return;
        }
    } else if (target > mCurrentControlledVolume + EPSILON) {
        mCurrentControlledVolume += RAMP_UP;
        applyVolume();
        if (target <= mCurrentControlledVolume + EPSILON) {
            mCurrentControlledVolume = target;
            return;
        }
    } else {
        return;
    }
    std::erase_if(ramps_, [](const platform::core::TimeoutHandle& h) { return !h.pending(); });
    ramps_.push_back(after(STEP_MS, &SoundElement::rampStep));
}

}  // namespace zelvo
