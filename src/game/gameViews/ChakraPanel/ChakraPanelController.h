#pragma once

#include <cstdint>
#include <memory>

#include "gameViews/ViewController.h"

namespace zelvo {

// The chakra panel. This form draws nothing; it sends the chakra commands the panel sends: the
// catalogue at start and, at the end of a spin, the chakra just reached and the fresh current
// and opened chakras, or only the current one when the points changed. It remembers the chakra
// id and points of the static player record when made, at each `updateFromServer()` and at each
// check.
class ChakraPanelController : public ViewController {
public:
    ChakraPanelController();

    virtual void initClass() {}
    // Sends what the spin's chakra and points call for, then leads to exactly one
    // `GameModel::endChakraPanelUpdate`, at once (no new-chakra window opens in this form).
    virtual void updateChackrasBeforeNewSpin();
    // Asks the server for every chakra of the game (`CHAKRAS`).
    virtual void chackrasStartInformation();
    // The full refresh from the chakra fields of the static player record.
    virtual void updateFromServer() { remember(); }
    virtual void updateZelvoFromServer() {}

    std::int32_t shownChakraId() const { return shownChakraId_; }
    std::int32_t shownZelvo() const { return shownZelvo_; }

private:
    void remember();

    std::int32_t shownChakraId_ = 0;
    std::int32_t shownZelvo_ = 0;
};

}  // namespace zelvo
