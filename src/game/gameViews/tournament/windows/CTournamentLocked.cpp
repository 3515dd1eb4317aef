/*
 * Supplies the locked window's view and model to the base window controller, which provides all
 * its other behaviour, closing included.
 */
#include "gameViews/tournament/windows/CTournamentLocked.h"

#include "gameViews/tournament/windows/MTournamentLocked.h"
#include "gameViews/tournament/windows/VTournamentLocked.h"

namespace zelvo {

std::shared_ptr<ProtoPopupView> CTournamentLocked::createView() { return std::make_shared<VTournamentLocked>(); }

std::shared_ptr<BaseWindowModel> CTournamentLocked::createModel() { return std::make_shared<MTournamentLocked>(); }

}  // namespace zelvo
