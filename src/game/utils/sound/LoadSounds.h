#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/media/Audio.h"

namespace zelvo {

// A loader of one sound file of the install directory's music folder ("EmbdedSrc/musik/"),
// which a sound element can take its data from instead of a built-in sound. The file is read
// and decoded by the runtime's sound output inside `load`: the progress hears 1 and the
// completion the sound. A file that cannot be read or decoded, or a run without a sound
// output, writes a debug trace line and completes nothing.
class LoadSounds {
  public:
    using Progress = std::function<void(double ratio)>;
    using Complete = std::function<void(const std::shared_ptr<platform::media::Sound>& sound)>;

    void load(const std::string& path, Progress progress, Complete complete);
    // Where a path of the music folder is read from.
    static std::string addressOf(const std::string& path);
};

}  // namespace zelvo
