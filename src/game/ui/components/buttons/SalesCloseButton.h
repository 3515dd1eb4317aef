#pragma once

#include "ui/components/buttons/BaseButton.h"

namespace zelvo {

// The close button of the second medium popup base and the sale windows. Pictures only, no label.
class SalesCloseButton : public BaseButton {
protected:
    SkinPictures skinPictures() const override;
};

}  // namespace zelvo
