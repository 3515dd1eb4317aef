#pragma once

#include <memory>

#include "platform/display/Sprite.h"
#include "utils/GameController.h"

namespace zelvo {

// The top-right panel, in its least form until it lands: an empty view.
class TopRightPanelController : public GameController {
public:
    TopRightPanelController();

    virtual void initClass() {}
    const std::shared_ptr<platform::display::Sprite>& view() const { return view_; }

    // The full-screen look on and off; both are empty.
    void stateNormal() {}
    void stateFull() {}

    // Takes the view out of the screen and frees it.
    void dispose() override;

private:
    std::shared_ptr<platform::display::Sprite> view_;
};

}  // namespace zelvo
