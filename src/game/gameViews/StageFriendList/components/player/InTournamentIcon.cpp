/*
 * Dresses the base button as a small badge: one icon picture per state, a transparent skin for its
 * area and a fixed label colour. The base class asks for skins and label formats through the
 * overridden methods.
 */
#include "gameViews/StageFriendList/components/player/InTournamentIcon.h"

#include "platform/display/Quad.h"
#include "utils/EmbdedGraphick/MainTextureUI.h"

namespace zelvo {

InTournamentIcon::InTournamentIcon() { playSounds(false); }

void InTournamentIcon::init() {
    // Set before the base `init`, as `downLabelFormat` reads both values when asked for the
    // format.
    FONT = "Arial";
    FONT_SIZE = 10;
    BaseButton::init();
    useHandCursor(true);
    // A function rather than one shared picture, so that each state gets a picture of its own.
    const auto flat = [] { return picture(MainTextureUI::ICON_TOURNAMENT_CUBE_FLAT); };
    const auto gold = [] { return picture(MainTextureUI::ICON_TOURNAMENT_CUBE_GOLD); };
    icon(ButtonState::Up, flat());
    icon(ButtonState::Disabled, flat());
    icon(ButtonState::Hover, gold());
    icon(ButtonState::Down, gold());
}

std::shared_ptr<platform::display::DisplayObject> InTournamentIcon::invisibleSkin() {
    auto skin = std::make_shared<platform::display::Quad>(SIZE, SIZE, 0x000000);
    skin->alpha(0);
    return skin;
}

BaseButton::LabelLook InTournamentIcon::labelLook() const { return fieldLook(LABEL_COLOR, LABEL_COLOR, true); }

platform::canvas::TextFormat InTournamentIcon::downLabelFormat() {
    return format(FONT, FONT_SIZE, LABEL_COLOR, false);
}

}  // namespace zelvo
