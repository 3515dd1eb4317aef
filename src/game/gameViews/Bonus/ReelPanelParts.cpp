/*
 * Gives the two panels a common look while the caller keeps ownership: addHeading puts a new
 * picture into the panel, and goldButton only styles a button that the caller then places and
 * adds.
 */
#include "gameViews/Bonus/ReelPanelParts.h"

#include "platform/canvas/Fonts.h"
#include "ui/components/buttons/cButton.h"
#include "utils/EmbdedGraphick/MainTextureUI.h"
#include "utils/EmbdedGraphick/TextursForButtons.h"
#include "utils/globals/InterfaceColors.h"

namespace zelvo::reel_panel {

void addHeading(platform::display::DisplayObjectContainer& panel) {
    auto heading = MainTextureUI::createImgByName(MainTextureUI::ZELVO_REEL_LABEL);
    // Without the art the panel simply has no heading.
    if (!heading) return;
    heading->x(-3);
    heading->touchable(false);
    panel.addChild(heading);
}

// Weight is the one difference between the users: "O-O-Osh" passes true for bold, "OK" passes
// false.
void goldButton(cButton& button, const std::string& label, bool bold) {
    button.initClass(TextursForButtons::PopupsOkButton());
    button.text(label);
    button.fontName(platform::canvas::Fonts::TITLE);
    button.fontSize(30);
    button.fontBold(bold);
    button.fontColor(InterfaceColors::goldButtonText());
    button.fontFilters(InterfaceColors::goldButtonFilters());
    button.fontWidth(200);
    button.fontY(18);
}

}  // namespace zelvo::reel_panel
