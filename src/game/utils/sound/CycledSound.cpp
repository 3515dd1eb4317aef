/*
 * Moves an ending pass to a second channel, so that the next pass can start while a timer that
 * re-arms itself fades the old one.
 */
#include "utils/sound/CycledSound.h"

#include <cmath>

namespace zelvo {

void CycledSound::timerEndMusicHandler() {
    mEndingSoundChannel = std::move(mSoundChannel);
    mSoundChannel.reset();
    if (params_.endFading != 0) {
        mEndVolume = params_.volume;
        fadeEndVolume();
    }
    soundPlay();
}

void CycledSound::fadeEndVolume() {
    mEndFadingTimer = platform::core::TimeoutHandle(100, [this] { timerEndVolumeHandler(); });
}

// With volume 40 and endFading 6 each step takes off 16.67, cut toward zero: 23, 6, then -10,
// which ends the chain.
void CycledSound::timerEndVolumeHandler() {
    // The ending pass only, without the controlled factor.
    mEndVolume = static_cast<std::int32_t>(std::trunc(mEndVolume - 100.0 / params_.endFading));
    // soundStop may have dropped the channel while this step was pending.
    if (mEndingSoundChannel) applyVolume(*mEndingSoundChannel, mEndVolume, false);
    if (mEndVolume > 0) fadeEndVolume();
}

void CycledSound::soundStop() {
    SoundElement::soundStop();
    if (mEndingSoundChannel) {
        mEndingSoundChannel->stop();
        mEndingSoundChannel.reset();
    }
}

}  // namespace zelvo
