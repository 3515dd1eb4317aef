#pragma once

#include <memory>

#include "gameViews/ViewController.h"

namespace zelvo {

// The chakra panel. This form draws nothing and checks no progress: its end-of-spin check ends at
// once.
class ChakraPanelController : public ViewController {
public:
    virtual void initClass() {}
    // Leads to exactly one `GameModel::endChakraPanelUpdate`; here at once.
    virtual void updateChackrasBeforeNewSpin();
    // Asks the server for the chakras at start.
    virtual void chackrasStartInformation() {}
    virtual void updateFromServer() {}
    virtual void updateZelvoFromServer() {}
};

}  // namespace zelvo
