/*
 * Gives each button its five frame names and lists the drum-symbol pictures. The button functions
 * keep no state: each call passes its names through one helper to buttonStates and returns the
 * resulting set. Where a button has no separate picture for a state, the name of another state is
 * repeated, so all five are filled.
 */
#include "utils/globals/ShowLoadPath.h"

#include "utils/components/buttonStates/ButtonStates.h"

namespace zelvo {

namespace {
// The order is up, over, down, disabled, choosen. All five are plain strings, so swapped arguments
// still compile and only show up as a wrong picture on the button.
TextStatesForButton names(std::string up, std::string over, std::string down, std::string disabled,
                          std::string choosen) {
    return buttonStates<TextStatesForButton>(up, over, down, disabled, choosen);
}
}  // namespace

// The eleven entries don't follow the numbers in their names: "game_icon_08_2_q.png" has index 7
// and "game_icon_04_reel.png" comes last, at index 10. The list is filled during static
// initialisation, so static initialisers in other source files can't rely on it yet.
const std::vector<std::string> ShowLoadPath::PATH_TO_BARREL_VADAR = {
    "game_icon_01_inyanblue.png", "game_icon_02_inyanred.png", "game_icon_03_lotos.png",
    "game_icon_05_budha.png",     "game_icon_06_bell.png",     "game_icon_07_a.png",
    "game_icon_08_k.png",         "game_icon_08_2_q.png",      "game_icon_09_j.png",
    "game_icon_10_10.png",        "game_icon_04_reel.png",
};

TextStatesForButton ShowLoadPath::ChatBtn() {
    // Disabled and choosen reuse the up picture, so neither can be told from the resting button by
    // its frame.
    return names("game_peop_chatic_on.png", "game_peop_chatic_over.png", "game_peop_chatic_press.png",
                 "game_peop_chatic_on.png", "game_peop_chatic_on.png");
}
TextStatesForButton ShowLoadPath::spinButtonBlue() {
    return names("game_btn_blue_on.png", "game_btn_blue_over.png", "game_btn_blue_press.png",
                 "game_btn_blue_dis.png", "game_btn_blue_choosen.png");
}
TextStatesForButton ShowLoadPath::spinButtonRed() {
    return names("game_btn_red_on.png", "game_btn_red_over.png", "game_btn_red_press.png",
                 "game_btn_red_dis.png", "game_btn_red_choosen.png");
}
TextStatesForButton ShowLoadPath::freandsOnStageBtn() {
    // Up, over and down share the "_off" frame; disabled and choosen share "_on".
    return names("game_peop_tab_fri_off.png", "game_peop_tab_fri_off.png", "game_peop_tab_fri_off.png",
                 "game_peop_tab_fri_on.png", "game_peop_tab_fri_on.png");
}
TextStatesForButton ShowLoadPath::freandsOnStageTournamentBtn() {
    return names("tour_game_peop_tab_fri_off.png", "tour_game_peop_tab_fri_off.png",
                 "tour_game_peop_tab_fri_off.png", "tour_game_peop_tab_fri_on.png",
                 "tour_game_peop_tab_fri_on.png");
}
TextStatesForButton ShowLoadPath::strangersOnStageBtn() {
    // The suffixes run opposite to the friends tab: "_on" serves up, over and down, "_off" serves
    // disabled and choosen.
    return names("game_peop_tab_strn_on.png", "game_peop_tab_strn_on.png", "game_peop_tab_strn_on.png",
                 "game_peop_tab_strn_off.png", "game_peop_tab_strn_off.png");
}
TextStatesForButton ShowLoadPath::strangersOnStageTournamentBtn() {
    return names("tour_game_peop_tab_strn_on.png", "tour_game_peop_tab_strn_on.png",
                 "tour_game_peop_tab_strn_on.png", "tour_game_peop_tab_strn_off.png",
                 "tour_game_peop_tab_strn_off.png");
}
TextStatesForButton ShowLoadPath::SmallPopupButtonClose() {
    // The pressed frame, also used for disabled and choosen, has no "pop_" in its name, so the
    // names can't be built from one common prefix.
    return names("game_peop_pop_x_on.png", "game_peop_pop_x_over.png", "game_peop_x_pr.png",
                 "game_peop_x_pr.png", "game_peop_x_pr.png");
}
TextStatesForButton ShowLoadPath::scaledButton() {
    return names("small_btn_on.png", "small_btn_over.png", "small_btn_press.png", "small_btn_dis.png",
                 "small_btn_dis.png");
}
TextStatesForButton ShowLoadPath::middlePurpleButton() {
    // The disabled name has no "purple" in it and equals the one in MiddleButton; choosen goes
    // back to the up frame.
    return names("middle_purple_btn_on.png", "middle_purple_btn_over.png", "middle_purple_btn_press.png",
                 "middle_btn_dis.png", "middle_purple_btn_on.png");
}
TextStatesForButton ShowLoadPath::MiddleButton() {
    return names("middle_btn_on.png", "middle_btn_over.png", "middle_btn_press.png", "middle_btn_dis.png",
                 "middle_btn_on.png");
}
TextStatesForButton ShowLoadPath::popPin() {
    // The over frame also stands for disabled and choosen, as in popPinned.
    return names("game_peop_pop_pin_on.png", "game_peop_pop_pin_over.png", "game_peop_pop_pin_pr.png",
                 "game_peop_pop_pin_over.png", "game_peop_pop_pin_over.png");
}
TextStatesForButton ShowLoadPath::popPinned() {
    return names("game_peop_pop_pinned_on.png", "game_peop_pop_pinned_over.png",
                 "game_peop_pop_pinned_pr.png", "game_peop_pop_pinned_over.png",
                 "game_peop_pop_pinned_over.png");
}

}  // namespace zelvo
