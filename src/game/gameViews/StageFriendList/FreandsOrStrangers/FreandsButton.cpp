/*
 * Picks the normal or tournament picture once, at construction; changing the look takes a new tab.
 */
#include "gameViews/StageFriendList/FreandsOrStrangers/FreandsButton.h"

#include "utils/globals/ShowLoadPath.h"

namespace zelvo {

FreandsButton::FreandsButton(bool tournament) {
    build(tournament, tournament ? ShowLoadPath::freandsOnStageTournamentBtn() : ShowLoadPath::freandsOnStageBtn(), LABEL);
}

}  // namespace zelvo
