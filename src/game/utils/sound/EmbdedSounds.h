#pragma once

#include <string>

namespace zelvo {

// The sound service. Here: the sound and music switches; the named sounds, the music and the
// fading of the loudness grow around them.
class EmbdedSounds {
public:
    bool canPlaySounds() const { return canPlaySounds_; }
    void canPlaySounds(bool value) { canPlaySounds_ = value; }
    bool canPlayMusic() const { return canPlayMusic_; }
    void canPlayMusic(bool value) { canPlayMusic_ = value; }

    // Takes both switches from the current player's settings (both off without a current player).
    void readSharedParams();

    // The named sounds as the slot machine calls them; nothing sounds yet.
    void soundPlay(const std::string& /*sound_name*/) {}
    void soundStop(const std::string& /*sound_name*/) {}
    void controlledVolume(const std::string& /*sound_name*/, double /*value*/) {}

private:
    bool canPlaySounds_ = false;
    bool canPlayMusic_ = false;
};

}  // namespace zelvo
