#include "ui/components/buttons/SalesCloseButton.h"

#include "utils/EmbdedGraphick/MainTextureUI.h"

namespace zelvo {

SalesCloseButton::SalesCloseButton() { setSkin(MainTextureUI::SALES_CLOSE_BTN_ON); }

}  // namespace zelvo
