#pragma once

#include <memory>

#include "gameViews/ViewController.h"

namespace zelvo {

// The bottom-left menu, in its least form until it lands: an empty view.
class MenuBottomLeftController : public ViewController {
public:
    virtual void initClass() {}
};

}  // namespace zelvo
