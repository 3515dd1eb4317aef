#pragma once

#include <memory>

#include "platform/display/Sprite.h"
#include "utils/GameController.h"

namespace zelvo {

// The chakra panel. This form draws nothing and checks no progress: its end-of-spin check ends at
// once.
class ChakraPanelController : public GameController {
public:
    ChakraPanelController();

    virtual void initClass() {}
    const std::shared_ptr<platform::display::Sprite>& view() const { return view_; }
    // Leads to exactly one `GameModel::endChakraPanelUpdate`; here at once.
    virtual void updateChackrasBeforeNewSpin();
    // Asks the server for the chakras at start.
    virtual void chackrasStartInformation() {}
    virtual void updateFromServer() {}
    virtual void updateZelvoFromServer() {}

    // Takes the view out of the screen and frees it.
    void dispose() override;

private:
    std::shared_ptr<platform::display::Sprite> view_;
};

}  // namespace zelvo
