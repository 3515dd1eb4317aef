#pragma once

#include "gameViews/tutorial/views/TutorialStepView.h"

namespace zelvo {

// The second hint: playing together ("tutorial02.png"), its close button 40 px in from the right
// and 35 px down; it stands at (325, -50) in the tutorial layer.
class TutorialChain : public TutorialStepView {
public:
    static constexpr double OFFSET_X = 325;
    static constexpr double OFFSET_Y = -50;

    TutorialChain();
};

}  // namespace zelvo
