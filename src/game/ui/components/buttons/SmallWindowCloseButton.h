#pragma once

#include "ui/components/buttons/BaseButton.h"

namespace zelvo {

// The close button of the medium popup base, in its least form: its up picture, "triggered" on a tap.
class SmallWindowCloseButton : public BaseButton {
public:
    SmallWindowCloseButton();
};

}  // namespace zelvo
