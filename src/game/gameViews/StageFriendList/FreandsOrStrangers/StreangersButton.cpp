/*
 * Makes the "MORE" tab; one flag picks the pictures here and the atlas in `build`.
 */
#include "gameViews/StageFriendList/FreandsOrStrangers/StreangersButton.h"

#include "utils/globals/ShowLoadPath.h"

namespace zelvo {

StreangersButton::StreangersButton(bool tournament) {
    build(tournament, tournament ? ShowLoadPath::strangersOnStageTournamentBtn() : ShowLoadPath::strangersOnStageBtn(), LABEL);
}

}  // namespace zelvo
