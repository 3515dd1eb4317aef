#pragma once

#include <memory>

#include "platform/display/Sprite.h"
#include "utils/GameController.h"

namespace zelvo {

// The top button panel, in its least form until it lands: an empty view.
class TopButtonPanelController : public GameController {
public:
    TopButtonPanelController();

    virtual void initClass() {}
    const std::shared_ptr<platform::display::Sprite>& view() const { return view_; }

    // Redraws the score button's medals from the player's places.
    virtual void updatePlaces() {}

    // Takes the view out of the screen and frees it.
    void dispose() override;

private:
    std::shared_ptr<platform::display::Sprite> view_;
};

}  // namespace zelvo
