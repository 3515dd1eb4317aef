#pragma once

#include "gameViews/tutorial/conditions/ITutorialCondition.h"

namespace zelvo {

// The second hint (playing together) may show for step 1 once the current player has at least
// 30 Zelvo points.
class TutorialChainCondition : public ITutorialCondition {
public:
    static constexpr int MIN_ZELVO = 30;

    bool isAllow(int step) const override;
};

}  // namespace zelvo
