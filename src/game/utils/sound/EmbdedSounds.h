#pragma once

#include <map>
#include <memory>
#include <string>

#include "utils/sound/SoundElement.h"

namespace zelvo {

// The sound service: the 37 named sounds (36 effects of kind "sound" and the background music
// of kind "music"), played and stopped by name, silenced by the player's two switches, ducked
// one by one under popups and given controlled volumes. One instance for the run, reached as
// Zelvo::zelvo()->embdedSound(). Every element is silent until the switches are first written.
class EmbdedSounds {
  public:
    static constexpr const char* ACCEPT_PLAY_CHAIN = "accept_play_chain_01";
    static constexpr const char* DAILY_BONUS_CUE = "daily_bonus_cue";
    static constexpr const char* GENERIC_BTN_PRESS = "generic_btn_03_press";
    static constexpr const char* GENERIC_BTN_OVER = "generic_btn_08_over";
    static constexpr const char* INVITATION_PLAY_CHAIN = "invitation_play_chain";
    static constexpr const char* ZELVO_CUE = "zelvo_cue";
    static constexpr const char* ZELVO_POINTS_COLLECT = "zelvo_point_collect_01";
    static constexpr const char* ZELVO_STORM = "zelvo_storm_01";
    static constexpr const char* ZELVO_STORM_SPIN = "zelvo_storm_spin_01";
    static constexpr const char* MESSAGE = "message_02";
    static constexpr const char* POINT_WIN = "point_win_02";
    static constexpr const char* POPUP_MSG = "popup_msg_01";
    static constexpr const char* REFUSE_PLAY_CHAIN = "refuse_play_chain_01";
    static constexpr const char* SLOT_STOP = "slot_stop";
    static constexpr const char* REGULAR_SPIN = "regular_spin_01";
    static constexpr const char* SPIN_ACCELERATE = "spin_accelerate_01";
    static constexpr const char* SPIN_BUTTON_GENERIC_RIGHT = "spin_btn_generic_btn_blue";
    static constexpr const char* SPIN_BUTTON_GENERIC_LEFT = "spin_btn_generic_btn_red";
    static constexpr const char* WIN_BIG = "win_big_01";
    static constexpr const char* WIN_REGULAR = "win_regular_01";
    static constexpr const char* ZELVO_REEL_APPEAR = "zelvo_reel_appear";
    static constexpr const char* ZELVO_REEL_WOOD_SPIN = "zelvo_reel_wood_spin";
    static constexpr const char* ZELVO_REEL_WOOD_STOP = "zelvo_reel_wood_stop";
    static constexpr const char* ZELVO_REEL_OOOSH = "ooosh_btn";
    static constexpr const char* ZELVO_REEL_OOOSH_VOICE = "ooosh_btn_voice";
    static constexpr const char* ZELVO_REEL_WIN_CUE = "zelvo_reel_win_cue";
    static constexpr const char* SITCH_AMULET = "switch_amulet";
    static constexpr const char* NEW_CHAKRA = "new_chakra";
    static constexpr const char* WIN_BIG_CHAIN = "win_big_chain";
    static constexpr const char* ZELVO_REEL_CHAIN = "zelvo_reel_chain";
    static constexpr const char* BALANCE_BONUS = "balance_bonus";
    static constexpr const char* AWARD = "award_01";
    static constexpr const char* TOURNAMENT_INTRO = "tournament_intro_01";
    static constexpr const char* TOURNAMENT_LOST = "tournament_lost_01";
    static constexpr const char* TOURNAMENT_END_ROUND = "tournament_round_end_01";
    static constexpr const char* TOURNAMENT_WIN = "tournament_win_01";
    static constexpr const char* TOURNAMENT_INTRO_123 = "321_03";

    EmbdedSounds();
    ~EmbdedSounds();
    EmbdedSounds(const EmbdedSounds&) = delete;
    EmbdedSounds& operator=(const EmbdedSounds&) = delete;

    // Registers, configures and binds the 37 elements, moves the loading bar from 10 to 30 and
    // hands over to the main object's asset loading.
    void loadSounds();
    // The first part of loadSounds: registers, configures and binds the 37 elements.
    void registerSounds();
    // Takes both switches from the current player's stored settings (off without a player).
    void readSharedParams();

    void soundPlay(const std::string& sound_name);
    void soundStop(const std::string& sound_name);
    // Ducks (true) or releases (false) one element; a duck needs the element's kind switched on.
    void elementSilence(const std::string& sound_name, bool value);
    void controlledVolume(const std::string& sound_name, double value);

    // The switches: each write silences every element of the kind when off.
    void canPlaySounds(bool value);
    bool canPlaySound() const { return mCanPlaySounds; }
    bool canPlaySounds() const { return mCanPlaySounds; }
    void canPlayMusic(bool value);
    bool canPlayMusic() const { return mCanPlayMusic; }
    void soundSilence(bool value);
    void musicSilence(bool value);
    void popupSilence(bool value);
    // Silences everything with the two switches saved, and brings them back.
    void stopAllSounds();
    void playAllSounds();

    const std::map<std::string, std::shared_ptr<SoundElement>>& sounds() const { return mSoundsMaps; }
    // The mean load progress of the elements.
    double loadStatus() const;

  private:
    SoundElement* find(const std::string& name) const;
    void silenceKind(const std::string& type, bool value);

    std::map<std::string, std::shared_ptr<SoundElement>> mSoundsMaps;
    bool mCanPlaySounds = false;
    bool mCanPlayMusic = false;
    bool mCanPlaySoundsRestore = false;
    bool mCanPlayMusicRestore = false;
};

}  // namespace zelvo
