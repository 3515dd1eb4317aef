#pragma once

#include <memory>

#include "gameViews/ViewController.h"

namespace zelvo {

// The round start overlay, in its least form until it lands: an empty, hidden view.
class RoundLoader : public ViewController {
public:
    virtual void initClass() {}

    void init() { initClass(); view()->visible(false); }
};

}  // namespace zelvo
