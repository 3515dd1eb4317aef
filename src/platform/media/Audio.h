#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/media/CurrentInstance.h"
#include "platform/media/MediaError.h"

namespace platform::media {

// One playback of a sound on a mixing channel. The handle stays valid after the playback ends;
// it then reports not playing and ignores volume changes and stop.
class SoundChannel {
public:
    virtual ~SoundChannel() = default;

    // The channel's volume factor, 0 (silent) to 1 (as recorded); other values are clamped.
    virtual double volume() const = 0;
    virtual void volume(double factor) = 0;
    // Stops the playback at once.
    virtual void stop() = 0;
    // Whether it still sounds (not stopped and not run out).
    virtual bool playing() const = 0;
};

// A sound, playable any number of times, also at once on several channels.
class Sound {
public:
    // `loops` for a playback that repeats until stopped.
    static constexpr int LOOP_FOREVER = -1;

    virtual ~Sound() = default;

    // Where the data came from.
    virtual const std::string& path() const = 0;
    // Length of the data in milliseconds.
    virtual std::int64_t lengthMs() const = 0;

    // Plays from `startMs` into the data, then `loops` more times from `startMs` again
    // (LOOP_FOREVER: until stopped), at the volume factor `volume`. Gives no channel when sound is
    // muted, every mixing channel is busy or `startMs` is at or past the end of the data.
    virtual std::shared_ptr<SoundChannel> play(std::int64_t startMs = 0, int loops = 0, double volume = 1.0) = 0;
};

// The sound output of the program. The one made last and still alive is `current()`.
class Audio : public CurrentInstance<Audio> {
public:
    // Mixing channels: how many playbacks sound at once.
    static constexpr int CHANNELS = 32;

    virtual ~Audio() = default;

    // True when no sound can be heard: every play gives no channel.
    virtual bool muted() const = 0;
    // Reads and decodes a sound file (WAV; OGG and MP3 where SDL2_mixer has them); a file that does
    // not decode is an error here, not at its first play. When muted the file is still read, so
    // that a missing file is reported the same way.
    virtual Result<std::shared_ptr<Sound>> loadSound(const std::string& path) = 0;
};

}  // namespace platform::media
