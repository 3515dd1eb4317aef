/*
 * Offers one shared place for text styles, named colours and layout sizes. The display root writes
 * the stage size, and layout code reads the width through progectWidth, which limits it at each
 * call, so a resize shows up in the next read without any notification. The height of the layout
 * is fixed. Styles are constant records that setTextFieldStyle applies to a field, and since the
 * field keeps no link to the record, the order in which styles are applied decides its final look.
 */
#pragma once

#include <algorithm>
#include <cstdint>
#include <map>

#include "utils/globals/TextStyle.h"

namespace platform::canvas {
// A forward declaration is enough, because the class is used here only by reference; code that
// calls into a field needs its full header.
class GpuTextField;
}

namespace zelvo {

// The game's text looks, named colours and the stage and layout sizes. Everything here is
// constant except the stage size, which only the display root writes.
class InterfaceVars {
  public:
    using TextAlign = platform::canvas::TextAlign;
    using VerticalAlign = platform::canvas::VerticalAlign;

    static constexpr const char* MAIN_FONT = "Arial";
    // Colours are written as 0xRRGGBB without an alpha byte. This one equals
    // InterfaceColors::BROWN_GRAY, but the two are separate constants.
    static constexpr std::uint32_t COLOR_GRAY = 0x7B6E63;
    static constexpr std::uint32_t COLOR_DARK_RED = 0x990000;
    static constexpr std::uint32_t COLOR_LIGHT_RED = 0x9D614D;
    static constexpr std::uint32_t COLOR_LIGHT_YELLOW = 0xFFCA6B;
    static constexpr std::uint32_t COLOR_YELLOW = 0xFFCA26;
    static constexpr std::uint32_t COLOR_ORANGE = 0xFF5E06;
    static constexpr std::uint32_t COLOR_LIGHT_GOLD_BROWN = 0xF5AC73;
    static constexpr std::uint32_t COLOR_BLUE = 0x503FC8;
    static constexpr std::uint32_t COLOR_LIGHT_BROWN = 0xB7A39F;
    // This and the next colour are repeated with the same values in InterfaceColors, whose getters
    // also write them as literals; a change has to be made in each place.
    static constexpr std::uint32_t TEXT_COLOR_DISABLED = 0x8B837B;
    static constexpr std::uint32_t TEXT_COLOR_GOLD_BUTTON = 0x33120B;
    static constexpr std::uint32_t COLOR_WHITE = 0xFFFFFF;

    // The minimum must stay at or below the maximum: progectWidth applies the minimum last, so
    // with crossed limits it would always return the minimum.
    static constexpr int PROGECT_MAX_WIDTH = 1100;
    static constexpr int PROGECT_MIN_WIDTH = 908;
    static constexpr int PROGECT_HEIGHT = 724;
    // The reel fits the smallest layout, 908 by 724, with 14 pixels to spare in width and 9 in
    // height. Lowering those limits or enlarging the reel uses up this margin.
    static constexpr int ZELVO_REEL_WIDTH = 894;
    static constexpr int ZELVO_REEL_HEIGHT = 715;

    // The display stage in design pixels; written by the display root on every resize.
    static inline int STAGE_WIDTH = 1024;
    // Being inline, the two stage variables are one pair for the whole program. They are plain
    // integers without a lock and hold 1024 by 760 until the first write. The height has no part
    // in progectHeight.
    static inline int STAGE_HEIGHT = 760;

    // The layout width: the stage width held within 908..1100.
    static int progectWidth() {
        // A stage of 800 gives 908, 1024 stays 1024 and 1300 gives 1100. Stage code that needs the
        // real width must read STAGE_WIDTH, since the limited value can be larger or smaller than
        // the stage.
        return std::max(PROGECT_MIN_WIDTH, std::min(STAGE_WIDTH, PROGECT_MAX_WIDTH));
    }
    // The layout height, whatever the stage's.
    static int progectHeight() { return PROGECT_HEIGHT; }

    // Sets on the field every property the record carries; the field does not remember the style.
    static void setTextFieldStyle(platform::canvas::GpuTextField& field, const TextStyle& style);

    // The chakra colours by chakra number 1 to 9, each a record of its colour only.
    static const std::map<int, TextStyle> CHAKRAS_FONT_COLLORS;

    // The styles are declared here and defined outside the class, so a new one needs both. Being
    // constant and shared, a record has to be copied before a variant is made from it. To colour a
    // chakra's label, apply the full style first and the record from CHAKRAS_FONT_COLLORS after
    // it: the second changes the colour and leaves the rest. That map is const, so look numbers up
    // with find or at; at throws for 0 or 10.
    static const TextStyle CHAKRAS_FONT;
    static const TextStyle CHAKRAS_ARROW_FONT;
    static const TextStyle POPUP_CHAKRAS_FONT;
    static const TextStyle POPUP_CHAKRAS_FONT_DESCRIPTION;
    static const TextStyle REEL_FONT1;
    static const TextStyle REEL_FONT2;
    static const TextStyle REEL_FONT3;
    static const TextStyle REEL_FONT4;
    static const TextStyle REEL_FONT5;
    static const TextStyle HOROSCOPE_FONT1;
    static const TextStyle HOROSCOPE_FONT2;
    static const TextStyle HOROSCOPE_predictionInfo;
    static const TextStyle HOROSCOPE_prediction;
    static const TextStyle HOROSCOPE_InfoTextBig;
    static const TextStyle HOROSCOPE_InfoTextSmall;
    static const TextStyle HOROSCOPE_InfoNumberSmall;
    static const TextStyle HOROSCOPE_InfoNumberBig;
    static const TextStyle SCROLL_USER_NAME;
    static const TextStyle SCROLL_USER_ZELVO;
    static const TextStyle FOOTER_SILVER_WIN_TEXT;
    static const TextStyle FOOTER_SILVER_WIN;
    static const TextStyle FOOTER_ZELVO_WIN;
    static const TextStyle FOOTER_ACTIVATE_TEXT;
    static const TextStyle FONT1;
    static const TextStyle FONT2;
    static const TextStyle FONT3;
    static const TextStyle FONT4;
    static const TextStyle FONT5;
    static const TextStyle FONT6;
    static const TextStyle FONT7;
    static const TextStyle FONT8;
    static const TextStyle FONT9;
    static const TextStyle CHAT_FONT1;
    static const TextStyle CHAT_FONT2;
    static const TextStyle NOTIFICATION1;
    static const TextStyle NOTIFICATION2;
    static const TextStyle NOTIFICATION3;
    static const TextStyle SCORE_FUTER;
    static const TextStyle SCORE_NAME;
    static const TextStyle SCORE_NUMBERS;
    static const TextStyle SCORE_ZELVO;
    static const TextStyle SCORE_OUT_LINE;
    static const TextStyle SCORE_CHAKRA_FOOTER;
    static const TextStyle SCORE_CHAKRAS_FONT;
    static const TextStyle STORE_FOOTER;
    static const TextStyle STORE_NAME;
    static const TextStyle STORE_DESCRIPTION;
    static const TextStyle STORE_USD;
    static const TextStyle STORE_SLVER;
    static const TextStyle STORE_RED_PRICE;
    // Spelled without the underscore that the two confirm styles after it have.
    static const TextStyle STORE_POPUPCONFIRM1;
    static const TextStyle STORE_POPUP_CONFIRM2;
    static const TextStyle STORE_POPUP_CONFIRM3;
    static const TextStyle STORE_POPUP_NOT_ENOUGTH;
    static const TextStyle STORE_CHECK_BOX;
    static const TextStyle STORE_TIMER;
    static const TextStyle STORE_TO_UNLOCK_TEXT;
    static const TextStyle STORE_TO_UNLOCK_CHAKRAS_FONT;
    static const TextStyle STORE_SILVER_NAME;
    static const TextStyle STORE_SILVER_MASS;
    static const TextStyle STORE_SILVER_HEADER;
    static const TextStyle STORE_SILVER_USD;
    static const TextStyle STORE_SILVER_NEW_PRICE;
    static const TextStyle USER_PROFILER_AMULET1;
    static const TextStyle USER_PROFILER_AMULET2;
    static const TextStyle BALANCE_BUY1;
    static const TextStyle BALANCE_BONUS1;
    static const TextStyle BALANCE_BONUS2;
    static const TextStyle DAILI_POSITION;
    static const TextStyle DAILI_POSITION_BIG;
    static const TextStyle NEW_CHAKRA_HEADER;
    static const TextStyle NEW_CHAKRA_NAME;
    static const TextStyle NEW_CHAKRA_DESCRIPTONS;
    static const TextStyle NEW_CHAKRA_FREE_SPINS1;
    static const TextStyle NEW_CHAKRA_FREE_SPINS2;
    static const TextStyle MAIN_GRAY_TEXT;
    static const TextStyle DARK_RED_TEXT;
    static const TextStyle TITLE_LIGHT_RED_TEXT;
};

}  // namespace zelvo
