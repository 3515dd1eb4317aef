#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "platform/display/FragmentFilter.h"
#include "utils/components/buttonStates/TextStatesForButton.h"

namespace zelvo {

// Label colours and label shadows per button state for the state buttons. Every getter builds
// its set anew: no two labels share a filter object.
class InterfaceColors {
  public:
    // The label shadow of each state: keys "up", "over", "down", "disabled" and "choosen".
    using ShadowSet = std::map<std::string, std::shared_ptr<platform::display::DropShadowFilter>>;

    static constexpr std::uint32_t TEXT_COLOR_DISABLED = 0x8B837B;
    static constexpr std::uint32_t BROWN_GRAY = 0x7B6E63;
    static constexpr std::uint32_t TEXT_COLOR_GOLD_BUTTON = 0x33120B;
    static constexpr std::uint32_t TEXT_USER_PROFILE_NAME = 0x6A1E0A;
    static constexpr std::uint32_t TEXT_WHITE = 0xFFFFFF;

    // Colour sets: each state's colour as the decimal digits of its value.
    static TextStatesForButton freandsTabs();
    static TextStatesForButton freandsTabsTournaments();
    static TextStatesForButton MiniButton();
    static TextStatesForButton WhiteButton();
    static TextStatesForButton ScoreInviteButton();
    static TextStatesForButton scoreTabsAllTime();
    static TextStatesForButton scoreTabsWeekly();
    static TextStatesForButton scoreTabsDaily();
    static TextStatesForButton scoreTabsFriends();
    static TextStatesForButton scoreTabsAchievements();
    static TextStatesForButton goldButtonText();
    static TextStatesForButton purpulButtonText();

    // Shadow sets (distance, angle in radians, colour, alpha, blur, resolution per state).
    static ShadowSet MiniButtonFilters();
    static ShadowSet ScoreInviteButtonFilters();
    static ShadowSet goldButtonFilters();
    static ShadowSet purpulButtonFilters();
};

}  // namespace zelvo
