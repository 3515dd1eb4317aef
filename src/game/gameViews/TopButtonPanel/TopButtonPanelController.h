#pragma once

namespace zelvo {

// The top button panel. Here: the redraw of the score button's medals from the player's places.
class TopButtonPanelController {
public:
    virtual ~TopButtonPanelController() = default;
    virtual void updatePlaces() {}
};

}  // namespace zelvo
