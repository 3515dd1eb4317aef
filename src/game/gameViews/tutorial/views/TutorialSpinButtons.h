#pragma once

#include "gameViews/tutorial/views/TutorialStepView.h"

namespace zelvo {

// The first hint: the two spin buttons ("tutorial01.png"), its close button 90 px in from the
// right and 40 px down.
class TutorialSpinButtons : public TutorialStepView {
public:
    TutorialSpinButtons();
};

}  // namespace zelvo
