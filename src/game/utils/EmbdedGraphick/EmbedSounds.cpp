/*
 * Looks up built-in sounds in two independent steps: asset turns a sound's name into a bare file
 * name, and pathOf puts the sounds directory in front of a file name. A full path comes from
 * passing the first result to the second; neither step opens the file.
 */
#include "utils/EmbdedGraphick/EmbedSounds.h"

#include <map>

#include "core/assets/GameAssets.h"

namespace zelvo {

// The match is exact: "Sound_slot_stop" gives "slot_stop_05.wav", while "slot_stop" gives an empty
// string.
std::string EmbedSounds::asset(const std::string& assetName) {
    // C++ cannot find a constant by its name at run time, so each name is repeated here as a key.
    // A constant added to the header is found by asset only once it has a row in this table.
    static const std::map<std::string, std::string> assets = {
        {"Sound_accept_play_chain_01", Sound_accept_play_chain_01},
        {"Sound_daily_bonus_cue", Sound_daily_bonus_cue},
        {"Sound_generic_btn_03_press", Sound_generic_btn_03_press},
        {"Sound_generic_btn_08_over", Sound_generic_btn_08_over},
        {"Sound_invitation_play_chain", Sound_invitation_play_chain},
        {"Sound_zelvo_cue", Sound_zelvo_cue},
        {"Sound_zelvo_point_collect_01", Sound_zelvo_point_collect_01},
        {"Sound_zelvo_storm_01", Sound_zelvo_storm_01},
        {"Sound_zelvo_storm_spin_01", Sound_zelvo_storm_spin_01},
        {"Sound_message_02", Sound_message_02},
        {"Sound_point_win_02", Sound_point_win_02},
        {"Sound_popup_msg_01", Sound_popup_msg_01},
        {"Sound_refuse_play_chain_01", Sound_refuse_play_chain_01},
        {"Sound_slot_stop", Sound_slot_stop},
        {"Sound_regular_spin_01", Sound_regular_spin_01},
        {"Sound_spin_accelerate_01", Sound_spin_accelerate_01},
        {"Sound_spin_btn_generic_btn_blue", Sound_spin_btn_generic_btn_blue},
        {"Sound_spin_btn_generic_btn_red", Sound_spin_btn_generic_btn_red},
        {"Sound_win_big_01", Sound_win_big_01},
        {"Sound_win_regular_01", Sound_win_regular_01},
        {"Sound_zelvo_reel_appear", Sound_zelvo_reel_appear},
        {"Sound_zelvo_reel_wood_spin", Sound_zelvo_reel_wood_spin},
        {"Sound_zelvo_reel_wood_stop", Sound_zelvo_reel_wood_stop},
        {"Sound_ooosh_btn", Sound_ooosh_btn},
        {"Sound_ooosh_btn_voice", Sound_ooosh_btn_voice},
        {"Sound_zelvo_reel_win_cue", Sound_zelvo_reel_win_cue},
        {"Sound_switch_amulet", Sound_switch_amulet},
        {"Sound_new_chakra", Sound_new_chakra},
        {"Sound_win_big_chain", Sound_win_big_chain},
        {"Sound_zelvo_reel_chain", Sound_zelvo_reel_chain},
        {"Sound_balance_bonus", Sound_balance_bonus},
        {"Sound_award_01", Sound_award_01},
        {"Sound_tournament_intro_01", Sound_tournament_intro_01},
        {"Sound_tournament_lost_01", Sound_tournament_lost_01},
        {"Sound_tournament_round_end_01", Sound_tournament_round_end_01},
        {"Sound_tournament_win_01", Sound_tournament_win_01},
        {"Sound_321_03", Sound_321_03},
    };
    auto it = assets.find(assetName);
    return it == assets.end() ? std::string() : it->second;
}

// The name is not checked: an empty one gives a path that ends in "/sounds/", not an empty string.
// A failed lookup therefore has to be noticed before this call.
std::string EmbedSounds::pathOf(const std::string& file) {
    return GameAssets::applicationDirectory() + "/sounds/" + file;
}

}  // namespace zelvo
