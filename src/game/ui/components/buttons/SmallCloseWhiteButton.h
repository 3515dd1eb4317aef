#pragma once

#include "ui/components/buttons/BaseButton.h"

namespace zelvo {

// The close button of the tutorial pictures, in its least form: its up picture, "triggered" on a tap.
class SmallCloseWhiteButton : public BaseButton {
public:
    SmallCloseWhiteButton();
};

}  // namespace zelvo
