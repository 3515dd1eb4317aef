/*
 * Dresses a tab in one of two skins: the flag picks the atlas and the label colour, while the
 * caller passes the pictures that belong to the same skin.
 */
#include "gameViews/StageFriendList/FreandsOrStrangers/FreandsOrStrangersTab.h"

#include "utils/globals/InterfaceColors.h"

namespace zelvo {

void FreandsOrStrangersTab::build(bool tournament, const TextStatesForButton& pictures, const std::string& label) {
    isTournament_ = tournament;
    label_ = label;
    atlas(tournament ? TOURNAMENT_ATLAS : NORMAL_ATLAS);
    initClass(pictures);
    text(label);
    fontName("Arial");
    fontSize(FONT_SIZE);
    fontWidth(WIDTH);
    fontHalign("center");
    fontY(LABEL_Y);
    fontColor(tournament ? InterfaceColors::freandsTabsTournaments() : InterfaceColors::freandsTabs());
}

}  // namespace zelvo
