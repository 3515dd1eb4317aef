#pragma once

#include "ui/components/buttons/cButton.h"

namespace zelvo {

// The close button of the small store popups: a state button with the small popup close skin.
class SmallPopupBtnClose : public cButton {
public:
    SmallPopupBtnClose();
};

}  // namespace zelvo
