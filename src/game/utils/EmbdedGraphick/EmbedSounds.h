/*
 * Names the built-in sounds as compile-time constants and declares the lookups that lead from a
 * name to a file and from a file to its path. Code that knows its sound when it is compiled can
 * hand a constant straight to pathOf; code that composes a name at run time goes through asset
 * first. The values are bare file names, so neither a constant nor the result of asset includes
 * the directory.
 */
#pragma once

#include <string>

namespace zelvo {

// The built-in sound assets: one constant Sound_<name> for each named sound, giving the file
// it is made from (two names share a file each). The files are generated with the game's other
// stand-in art, under "sounds/" in the install directory.
class EmbedSounds {
  public:
    // Static constexpr members are implicitly inline since C++17, so they need no definition
    // elsewhere even though the table in asset binds references to them.
    static constexpr const char* Sound_accept_play_chain_01 = "accept_play_chain_01.wav";
    // The value is spelled out because it cannot be derived from the name: this file adds "_01-2".
    static constexpr const char* Sound_daily_bonus_cue = "daily_bonus_cue_01-2.wav";
    static constexpr const char* Sound_generic_btn_03_press = "generic_btn_03_press.wav";
    static constexpr const char* Sound_generic_btn_08_over = "generic_btn_08_over.wav";
    static constexpr const char* Sound_invitation_play_chain = "invitation_play_chain_01.wav";
    static constexpr const char* Sound_zelvo_cue = "zelvo_cue_02_loopfix.wav";
    static constexpr const char* Sound_zelvo_point_collect_01 = "zelvo_point_collect_01.wav";
    static constexpr const char* Sound_zelvo_storm_01 = "zelvo_storm_01.wav";
    static constexpr const char* Sound_zelvo_storm_spin_01 = "zelvo_storm_spin_01.wav";
    static constexpr const char* Sound_message_02 = "message_02-2.wav";
    static constexpr const char* Sound_point_win_02 = "point_win_02-1.wav";
    static constexpr const char* Sound_popup_msg_01 = "popup_msg_01.wav";
    static constexpr const char* Sound_refuse_play_chain_01 = "refuse_play_chain_01.wav";
    // The number stands only in the value, so choosing another file changes this line and not the
    // name that callers use.
    static constexpr const char* Sound_slot_stop = "slot_stop_05.wav";
    static constexpr const char* Sound_regular_spin_01 = "regular_spin_01-2.wav";
    static constexpr const char* Sound_spin_accelerate_01 = "spin_accelerate_01.wav";
    static constexpr const char* Sound_spin_btn_generic_btn_blue = "spin_btn_11-blue.wav";
    static constexpr const char* Sound_spin_btn_generic_btn_red = "spin_btn_11-red.wav";
    static constexpr const char* Sound_win_big_01 = "win_big_01-2.wav";
    static constexpr const char* Sound_win_regular_01 = "win_regular_01-2.wav";
    static constexpr const char* Sound_zelvo_reel_appear = "zelvo_reel_appear_01.wav";
    static constexpr const char* Sound_zelvo_reel_wood_spin = "zelvo_reel_wood_spin_07.wav";
    static constexpr const char* Sound_zelvo_reel_wood_stop = "zelvo_reel_wood_stop.wav";
    static constexpr const char* Sound_ooosh_btn = "ooosh_btn.wav";
    static constexpr const char* Sound_ooosh_btn_voice = "ooosh_btn_voice.wav";
    static constexpr const char* Sound_zelvo_reel_win_cue = "zelvo_reel_win_cue.wav";
    static constexpr const char* Sound_switch_amulet = "switch_amulet.wav";
    static constexpr const char* Sound_new_chakra = "new_chakra_01.wav";
    // Same file as Sound_win_big_01; the separate name lets either sound be pointed elsewhere
    // without changing the other.
    static constexpr const char* Sound_win_big_chain = "win_big_01-2.wav";
    // Same file as Sound_zelvo_reel_appear, so replacing that file on disk changes both sounds.
    static constexpr const char* Sound_zelvo_reel_chain = "zelvo_reel_appear_01.wav";
    static constexpr const char* Sound_balance_bonus = "balance_bonus_03.wav";
    static constexpr const char* Sound_award_01 = "award_01.wav";
    static constexpr const char* Sound_tournament_intro_01 = "tournament_intro_01.wav";
    static constexpr const char* Sound_tournament_lost_01 = "tournament_lost_01.wav";
    static constexpr const char* Sound_tournament_round_end_01 = "tournament_round_end_01.wav";
    static constexpr const char* Sound_tournament_win_01 = "tournament_win_01.wav";
    // The prefix is what makes this a legal identifier, since one cannot begin with a digit.
    static constexpr const char* Sound_321_03 = "321_03.wav";

    // The file of the asset with that composed name ("Sound_zelvo_cue"), or "" when there is none.
    static std::string asset(const std::string& assetName);
    // Where the file of an asset lies.
    static std::string pathOf(const std::string& file);
};

}  // namespace zelvo
