#pragma once

#include "ui/components/buttons/SmallButton.h"

namespace zelvo {

// The small button's look while a tournament round runs: white "Arial" 11 bold in every state,
// without label shadows.
class SmallTournamentButton : public SmallButton {
public:
    SmallTournamentButton();

protected:
    SkinPictures skinPictures() const override;
    LabelLook labelLook() const override;
};

}  // namespace zelvo
