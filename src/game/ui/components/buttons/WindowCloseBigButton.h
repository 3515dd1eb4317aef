#pragma once

#include "ui/components/buttons/BaseButton.h"

namespace zelvo {

// The close button of the big popup base, in its least form: its up picture, "triggered" on a tap.
class WindowCloseBigButton : public BaseButton {
public:
    WindowCloseBigButton();
};

}  // namespace zelvo
