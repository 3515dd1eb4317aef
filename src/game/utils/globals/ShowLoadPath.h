#pragma once

#include <string>
#include <vector>

#include "utils/components/buttonStates/TextStatesForButton.h"

namespace zelvo {

// Picture names: five-state sets of frame names for the buttons whose pictures are looked up
// by name in the atlas the button names, single picture names of the chat and player rows,
// the plain drum-symbol pictures and the image server's base address. Each set is built anew.
class ShowLoadPath {
  public:
    // The image server's base address, an absolute address ending in "/": the program setting
    // `imageBase` (ZelvoSettings) writes it at start-up.
    static inline std::string SRC_PATH = "https://127.0.0.1/src_image/previu/";

    static constexpr const char* CHAT_LINE = "chat_line.jpg";
    static constexpr const char* CHAT_TEXT_INPUT = "chat_text_input.jpg";
    static constexpr const char* CHAT_TRACK = "chat_track.jpg";
    static constexpr const char* CHAT_THUMB = "chat_thumb.jpg";
    // A frame of "small_320".
    static constexpr const char* CHAIN_ICON_SMALL = "game_peop_chain_ic_small.png";
    // The plain drum-symbol pictures; their number is the number of symbol kinds.
    static const std::vector<std::string> PATH_TO_BARREL_VADAR;

    // Frames of "small_320" unless noted.
    static TextStatesForButton ChatBtn();
    static TextStatesForButton spinButtonBlue();
    static TextStatesForButton spinButtonRed();
    static TextStatesForButton freandsOnStageBtn();
    static TextStatesForButton freandsOnStageTournamentBtn();  // "tournament_buttons_v003"
    static TextStatesForButton strangersOnStageBtn();
    static TextStatesForButton strangersOnStageTournamentBtn();  // "tournament_buttons_v003"
    static TextStatesForButton SmallPopupButtonClose();
    static TextStatesForButton scaledButton();
    static TextStatesForButton middlePurpleButton();  // "buttons_012"
    static TextStatesForButton MiddleButton();
    static TextStatesForButton popPin();
    static TextStatesForButton popPinned();
};

}  // namespace zelvo
