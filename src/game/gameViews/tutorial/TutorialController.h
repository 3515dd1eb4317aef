#pragma once

#include <memory>

#include "gameViews/ViewController.h"

namespace zelvo {

// The tutorial overlay, in its least form until the tutorial lands: an empty tutorial layer that
// shows no hint, so no step is ever on screen to finish.
class TutorialController : public ViewController {
public:
    static constexpr const char* CLOSE = "close";

    // Shows the current step's hint; none yet.
    virtual bool showTutorial() { return false; }
    // Finishes the step when it is the current one and its hint is on screen; none is yet.
    virtual void forceFinishTutorialStep(int /*step*/) {}
};

}  // namespace zelvo
