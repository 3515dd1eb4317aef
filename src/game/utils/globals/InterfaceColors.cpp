/*
 * Builds the label colours and label shadows that state buttons use, one value for each of the
 * states up, over, down, disabled and choosen. The public getters hold the literal values and pass
 * them, in that state order, to the local helpers colors and shadows, which make the finished
 * sets. Nothing is cached, so a caller may change the set it receives without touching another
 * label's.
 */
#include "utils/globals/InterfaceColors.h"

#include "utils/components/buttonStates/ButtonStates.h"

namespace zelvo {

using platform::display::DropShadowFilter;

namespace {

// The arguments are told apart by position alone. Colours leave here as decimal text, so 0x660000
// becomes "6684672"; a reader that expects hexadecimal digits would get another colour.
TextStatesForButton colors(std::uint32_t up, std::uint32_t over, std::uint32_t down, std::uint32_t disabled,
                           std::uint32_t choosen) {
    return buttonStates<TextStatesForButton>(std::to_string(up), std::to_string(over), std::to_string(down),
                                             std::to_string(disabled), std::to_string(choosen));
}

// Filled by position in the getters below, so a change in the order of the members silently
// changes what their numbers mean.
struct Shadow {
    double distance, angle;
    std::uint32_t color;
    double alpha, blur, resolution;
};

// Makes a new filter at each call: MiniButtonFilters passes one Shadow for four states and still
// gets four separate objects.
std::shared_ptr<DropShadowFilter> filter(const Shadow& s) {
    return std::make_shared<DropShadowFilter>(s.distance, s.angle, s.color, s.alpha, s.blur, s.resolution);
}

InterfaceColors::ShadowSet shadows(const Shadow& up, const Shadow& over, const Shadow& down,
                                   const Shadow& disabled, const Shadow& choosen) {
    return {{"up", filter(up)},
            {"over", filter(over)},
            {"down", filter(down)},
            {"disabled", filter(disabled)},
            {"choosen", filter(choosen)}};
}

}  // namespace

TextStatesForButton InterfaceColors::freandsTabs() {
    return colors(0x6A1E0A, 0xCC0000, 0x6A1E0A, 0x9D614D, 0x9D614D);
}
TextStatesForButton InterfaceColors::freandsTabsTournaments() {
    return colors(0x9A605A, 0xF6C297, 0x9A605A, 0xF6C297, 0xF6C297);
}
TextStatesForButton InterfaceColors::MiniButton() {
    return colors(0x594437, 0x660000, 0x660000, 0xAB9283, 0xAB9283);
}
TextStatesForButton InterfaceColors::WhiteButton() {
    return colors(0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0x666666, 0xFFFFFF);
}
TextStatesForButton InterfaceColors::ScoreInviteButton() {
    return colors(0xFBF2D4, 0x660000, 0x660000, 0xAB9283, 0xAB9283);
}
TextStatesForButton InterfaceColors::scoreTabsAllTime() {
    // Equal to the weekly and daily sets today, but written out in each getter; a change here does
    // not reach the other two.
    return colors(0xCE9455, 0xCE9455, 0xCE9455, 0xF8E7C1, 0xF8E7C1);
}
TextStatesForButton InterfaceColors::scoreTabsWeekly() {
    return colors(0xCE9455, 0xCE9455, 0xCE9455, 0xF8E7C1, 0xF8E7C1);
}
TextStatesForButton InterfaceColors::scoreTabsDaily() {
    return colors(0xCE9455, 0xCE9455, 0xCE9455, 0xF8E7C1, 0xF8E7C1);
}
TextStatesForButton InterfaceColors::scoreTabsFriends() {
    // One colour in all five states, so the label's colour does not react to the pointer or to
    // being chosen.
    return colors(0xCC66FF, 0xCC66FF, 0xCC66FF, 0xCC66FF, 0xCC66FF);
}
TextStatesForButton InterfaceColors::scoreTabsAchievements() {
    return colors(0xFF3300, 0xFF3300, 0xFF3300, 0xFF3300, 0xFF3300);
}
TextStatesForButton InterfaceColors::goldButtonText() {
    return colors(0x33120B, 0x33120B, 0x33120B, 0x8B837B, 0x33120B);
}
TextStatesForButton InterfaceColors::purpulButtonText() {
    // The chosen state takes the dark text of the gold button, and purpulButtonFilters switches
    // from a black to a white shadow in the same state. Change the two together to keep the
    // contrast.
    return colors(0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0x8B837B, 0x33120B);
}

InterfaceColors::ShadowSet InterfaceColors::MiniButtonFilters() {
    // The angles 1 and 0.7 are radians, about 57 and 40 degrees: leaving the up state turns the
    // shadow slightly and changes nothing else.
    const Shadow up{1, 1, 0xFFFFFF, 0.5, 0, 1}, rest{1, 0.7, 0xFFFFFF, 0.5, 0, 1};
    return shadows(up, rest, rest, rest, rest);
}
InterfaceColors::ShadowSet InterfaceColors::ScoreInviteButtonFilters() {
    const Shadow up{1, 1, 0x452519, 0.5, 0, 1}, rest{1, 0.7, 0xFFFFFF, 0.5, 0, 1};
    return shadows(up, rest, rest, rest, rest);
}
InterfaceColors::ShadowSet InterfaceColors::goldButtonFilters() {
    // The reverse of the purple set: white under the dark label, and black for the disabled state
    // alone.
    const Shadow white{2, 0.7, 0xFFFFFF, 0.5, 0, 1}, black{2, 0.7, 0x000000, 0.5, 0, 1};
    return shadows(white, white, white, black, white);
}
InterfaceColors::ShadowSet InterfaceColors::purpulButtonFilters() {
    const Shadow black{2, 0.7, 0x000000, 0.5, 0, 1}, white{2, 0.7, 0xFFFFFF, 0.5, 0, 1};
    return shadows(black, black, black, black, white);
}

}  // namespace zelvo
