#pragma once

#include "ui/components/buttons/BaseButton.h"

namespace zelvo {

// The close button of the second medium popup base and the sale windows, in its least form: its up picture, "triggered" on a tap.
class SalesCloseButton : public BaseButton {
public:
    SalesCloseButton();
};

}  // namespace zelvo
