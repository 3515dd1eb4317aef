#pragma once

#include "utils/GameController.h"

namespace zelvo {

// The chakra panel. This form checks no progress: its end-of-spin check ends at once.
class ChakraPanelController : public GameController {
public:
    virtual void initClass() {}
    // Leads to exactly one `GameModel::endChakraPanelUpdate`; here at once.
    virtual void updateChackrasBeforeNewSpin();
};

}  // namespace zelvo
