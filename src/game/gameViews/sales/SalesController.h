#pragma once

#include <memory>

#include "gameViews/ViewController.h"

namespace zelvo {

// The sale component, in its least form until it lands: an empty sales layer.
class SalesController : public ViewController {
public:
    virtual void initClass() {}
};

}  // namespace zelvo
