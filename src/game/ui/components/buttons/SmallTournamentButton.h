#pragma once

#include "ui/components/buttons/SmallButton.h"

namespace zelvo {

// The tournament-skinned small button with a white label, in its least form.
class SmallTournamentButton : public SmallButton {
public:
    SmallTournamentButton();
};

}  // namespace zelvo
