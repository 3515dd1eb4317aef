#pragma once

#include "gameViews/tournament/windows/TournamentWindowModel.h"

namespace zelvo {

// The locked-tournament window's model: its size; it has no sound.
class MTournamentLocked : public TournamentWindowModel {};

}  // namespace zelvo
