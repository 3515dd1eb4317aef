#pragma once

#include "utils/GameController.h"

namespace zelvo {

// What the two clouds over the machine have in common in their least form: they draw nothing
// and keep whether they are shown.
class ShownCloud : public GameController {
public:
    virtual void initClass() {}
    // Shows the cloud; no effect while it is shown.
    virtual void createCloud() { shown_ = true; }
    // Takes the cloud away when it is shown.
    virtual void removeCloud() { shown_ = false; }
    bool shown() const { return shown_; }

private:
    bool shown_ = false;
};

}  // namespace zelvo
