#pragma once

#include <memory>

#include "gameViews/ViewController.h"

namespace zelvo {

// The layer of the friends panel's own popups, in its least form until it lands: an empty view.
class FriendsPopupController : public ViewController {
public:
    virtual void initClass() {}

    // Places every open friend popup again.
    virtual void reposition() {}
};

}  // namespace zelvo
