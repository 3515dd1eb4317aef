#pragma once

#include "ui/components/buttons/cButton.h"

namespace zelvo {

// The top panel's collapse button, shown while the panel is expanded in a tournament round.
class HideButton : public cButton {
public:
    HideButton();
};

}  // namespace zelvo
