#pragma once

#include <memory>

#include "gameViews/ViewController.h"

namespace zelvo {

// The top-right panel, in its least form until it lands: an empty view.
class TopRightPanelController : public ViewController {
public:
    virtual void initClass() {}

    // The full-screen look on and off; both are empty.
    void stateNormal() {}
    void stateFull() {}
};

}  // namespace zelvo
