#pragma once

#include "ui/components/buttons/cButton.h"

namespace zelvo {

// The top panel's expand button, shown while the panel is collapsed in a tournament round.
class ShowButtons : public cButton {
public:
    ShowButtons();
};

}  // namespace zelvo
