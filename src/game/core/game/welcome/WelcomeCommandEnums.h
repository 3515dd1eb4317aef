#pragma once

#include <array>

namespace zelvo {

// The names of the welcome chain's steps, in the order the chain runs them.
struct WelcomeCommandEnums {
    static constexpr const char* TOURNAMENT = "tournament";
    static constexpr const char* BONUS = "bonus";
    static constexpr const char* FB_BONUS = "fb_bonus";
    static constexpr const char* GIFT = "gift";
    static constexpr const char* FULLSCREEN = "fullscreen";
    static constexpr const char* FRIENDS_STRANGER_SWITCHER = "friends_strangers_switcher";
    static constexpr const char* SALE = "sale";
    static constexpr const char* TUTORIAL_STEP_1 = "tutorial_step_1";
    static constexpr const char* TUTORIAL_STEP_2 = "tutorial_step_2";
    // Declared; no step bears it.
    static constexpr const char* END_TOURNAMENT = "end_tournament";

    static constexpr std::array<const char*, 9> ORDER = {
        TOURNAMENT, BONUS, FB_BONUS, GIFT, FULLSCREEN, FRIENDS_STRANGER_SWITCHER, SALE, TUTORIAL_STEP_1, TUTORIAL_STEP_2};
};

}  // namespace zelvo
