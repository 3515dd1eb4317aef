#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "platform/media/Audio.h"

namespace platform::media {

struct AudioMixerOptions {
    int frequency = 44100;
    int bufferSamples = 1024;
};

// Sound on SDL2_mixer: 32 mixing channels, each playback on a channel of its own with its own
// volume. The output is SDL's choice of audio driver (SDL_AUDIODRIVER when set); where that finds no
// device and SDL_AUDIODRIVER is not set, SDL's "dummy" driver, which plays to nowhere in real time.
// When no driver opens, the mixer is muted: sounds still load (with their length, for WAV
// files) and every play gives no channel, so the game goes on without sound.
//
// SDL_mixer is one per process: while one AudioMixer is open, a second one is muted.
// Everything runs on the loop thread; SDL's audio thread only mixes.
class AudioMixer : public Audio {
public:
    explicit AudioMixer(AudioMixerOptions options = {});
    ~AudioMixer() override;

    bool muted() const override { return !core_; }
    // Why the mixer is muted ("" when it is not).
    const std::string& mutedReason() const { return mutedReason_; }
    // The SDL audio driver in use ("" when muted).
    const std::string& driver() const { return driver_; }
    // Playbacks sounding now.
    int playingCount() const;
    // Bytes of decoded samples in memory: a sound is kept as its file and decoded while it sounds.
    std::size_t decodedBytes() const;

    Result<std::shared_ptr<Sound>> loadSound(const std::string& path) override;

    struct Core;

private:
    bool open(const char* driver, const AudioMixerOptions& options);

    std::shared_ptr<Core> core_;
    std::string mutedReason_;
    std::string driver_;
};

}  // namespace platform::media
