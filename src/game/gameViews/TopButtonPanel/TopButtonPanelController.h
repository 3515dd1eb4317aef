#pragma once

#include <memory>

#include "gameViews/ViewController.h"

namespace zelvo {

// The top button panel, in its least form until it lands: an empty view.
class TopButtonPanelController : public ViewController {
public:
    virtual void initClass() {}

    // Redraws the score button's medals from the player's places.
    virtual void updatePlaces() {}
};

}  // namespace zelvo
