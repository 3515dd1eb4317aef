#pragma once

#include "gameViews/tutorial/conditions/ITutorialCondition.h"

namespace zelvo {

// The first hint (the spin buttons) may show whenever step 0 is asked for.
class TutorialSpinButtonsCondition : public ITutorialCondition {
public:
    bool isAllow(int step) const override { return step == 0; }
};

}  // namespace zelvo
