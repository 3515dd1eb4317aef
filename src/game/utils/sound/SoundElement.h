#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Runtime.h"
#include "platform/media/Audio.h"
#include "utils/sound/SoundElementParams.h"

namespace zelvo {

// One named sound of the sound service. It plays its data in passes on runtime channels and
// works out each channel's volume from the configured volume, the start and end fades, the
// silence factor (the player's switch and the popup duck, moved on the frame timer) and the
// controlled-volume factor (moved in 100 ms ramps).
//
// The element tracks only its newest pass: playing again cancels the earlier pass's timers and
// leaves its channel to play out untouched.
class SoundElement {
  public:
    static constexpr const char* SOUND = "sound";
    static constexpr const char* MUSIC = "music";

    SoundElement(std::string name, std::string path, std::string type = SOUND);
    virtual ~SoundElement();
    SoundElement(const SoundElement&) = delete;
    SoundElement& operator=(const SoundElement&) = delete;

    const std::string& name() const { return mName; }
    void name(std::string value) { mName = std::move(value); }
    const std::string& path() const { return mPath; }
    const std::string& type() const { return mType; }
    std::int32_t volume() const { return params_.volume; }
    void volume(std::int32_t value) { params_.volume = value; }
    double progress() const { return mProgress; }
    const std::shared_ptr<platform::media::Sound>& sound() const { return mSound; }
    // Gives the element its data; the load progress becomes 1.
    void sound(std::shared_ptr<platform::media::Sound> data);
    // Takes the data from the element's file in the music folder (LoadSounds) instead of a
    // built-in sound, with the loader's progress.
    void startLoad();
    // Replaces the parameter record wholesale.
    void addParams(const SoundElementParams& params) { params_ = params; }
    const SoundElementParams& params() const { return params_; }

    // The player's switch and the popup duck: a playing element fades over 20 steps of 6
    // display frames; a stopped one takes the new silence at once.
    void silence(bool value);
    void popupSilence(bool value);
    // The controlled-volume target 0..100; a non-zero value starts a ramp towards it.
    void controlledVolume(double value);
    double controlledVolume() const { return mControlledVolume; }

    // Starts a pass (nothing without sound data).
    virtual void soundPlay();
    // Stops the timers and the current channel.
    virtual void soundStop();

    // The state the volume is worked out from.
    const std::shared_ptr<platform::media::SoundChannel>& channel() const { return mSoundChannel; }
    std::int32_t currentVolume() const { return mVolume; }
    double silenceValue() const { return mSilenceValue; }
    double currentControlledVolume() const { return mCurrentControlledVolume; }

  protected:
    // The end of a pass, the start of an end fade and one step of it.
    virtual void timerEndMusicHandler();
    virtual void fadeEndVolume();
    virtual void timerEndVolumeHandler();

    // Sets the current channel's volume: the whole part of volume x silence x controlled, in
    // hundredths; below 0 is silence.
    void applyVolume();
    void applyVolume(platform::media::SoundChannel& channel, double volume, bool controlled) const;
    bool silenced() const { return mSilence || mPopupSilence; }
    // A one-shot call on the runtime's clock that never reaches a destroyed element.
    platform::core::TimeoutHandle after(std::int64_t ms, void (SoundElement::*step)());

    std::string mName;
    std::string mPath;
    std::string mType;
    std::shared_ptr<platform::media::Sound> mSound;
    double mProgress = 0;
    SoundElementParams params_;
    std::shared_ptr<platform::media::SoundChannel> mSoundChannel;
    std::int32_t mVolume = 0;
    bool mSilence = false;
    bool mPopupSilence = false;
    double mSilenceValue = 0;
    double mControlledVolume = 100;
    double mCurrentControlledVolume = 1;
    platform::core::TimeoutHandle mSoundTimer;
    platform::core::TimeoutHandle mFadingTimer;

  private:
    void silenceChanged();
    void silenceStep();
    void startFadeStep();
    void rampStep();

    std::vector<platform::core::TimeoutHandle> ramps_;
    // Frame-timer waits cannot be cancelled: they hold this token weakly.
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

}  // namespace zelvo
