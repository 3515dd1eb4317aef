#pragma once

#include "gameViews/tournament/windows/TournamentWindowModel.h"
#include "utils/sound/EmbdedSounds.h"

namespace zelvo {

// The tournament-ended window's model: its size and its sound.
class MEndedTournament : public TournamentWindowModel {
protected:
    std::string openingSound() const override { return EmbdedSounds::TOURNAMENT_LOST; }
};

}  // namespace zelvo
