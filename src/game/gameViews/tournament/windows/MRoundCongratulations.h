#pragma once

#include "gameViews/tournament/windows/TournamentWindowModel.h"
#include "utils/sound/EmbdedSounds.h"

namespace zelvo {

// The congratulations window's model: its size and its sound.
class MRoundCongratulations : public TournamentWindowModel {
protected:
    std::string openingSound() const override { return EmbdedSounds::TOURNAMENT_WIN; }
};

}  // namespace zelvo
