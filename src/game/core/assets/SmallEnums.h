#pragma once

namespace zelvo {

// Frame names of the small atlas ("small_320").
class SmallEnums {
  public:
    static constexpr const char* LOGO = "game_topmenu_logo.png";
    static constexpr const char* BALANCING_BONUS_BG = "balancing_bonus_bg.png";
    // The three notice clouds of the friends' rows.
    static constexpr const char* PEOPLE_POP_BLUE = "game_peop_pop_blue.png";
    static constexpr const char* PEOPLE_POP_RED = "game_peop_pop_red.png";
    static constexpr const char* PEOPLE_POP_YELL = "game_peop_pop_yell.png";
    static constexpr const char* ZELVOPOINTS_ICON = "game_zelvopoints_icon.png";
    static constexpr const char* ZELVO_VALUE_BG = "game_nalance_zelvo_value_bg.png";
    static constexpr const char* RED_STAR = "game_zelvo_anim_star_red.png";
    static constexpr const char* BLUE_STAR = "game_zelvo_anim_star_blue.png";
    static constexpr const char* POSITION_ARROW_DOWN = "positionchange_arrow_down.png";
    static constexpr const char* POSITION_ARROW_UP = "positionchange_arrow_up.png";
    // The pay-table button of the top menu: up, hovered, pressed.
    static constexpr const char* PAYTABLE_ON = "game_topmenu_paytable_on.png";
    static constexpr const char* PAYTABLE_OVER = "game_topmenu_paytable_over.png";
    static constexpr const char* PAYTABLE_PRESS = "game_topmenu_paytable_pr.png";
};

}  // namespace zelvo
