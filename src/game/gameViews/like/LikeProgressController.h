#pragma once

#include <memory>

#include "gameViews/ViewController.h"

namespace zelvo {

// The like-and-share bar, in its least form until it lands: an empty view.
class LikeProgressController : public ViewController {
public:
    virtual void initClass() {}
};

}  // namespace zelvo
