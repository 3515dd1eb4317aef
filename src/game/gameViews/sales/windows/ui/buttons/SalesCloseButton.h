#pragma once

#include "ui/components/buttons/BaseButton.h"

namespace zelvo {

// The close button of the sale windows, the second medium popup base and the live-tournament notice. Pictures only, no label. Touches count within 72 x 72 around it.
class SalesCloseButton : public BaseButton {
public:
    SalesCloseButton();

protected:
    SkinPictures skinPictures() const override;
};

}  // namespace zelvo
