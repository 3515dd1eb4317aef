#include "gameViews/PopupWindows/CongratulationsNewChakra/FreeSpinsChakraItem.h"

#include <string>

#include "platform/canvas/GpuTextField.h"
#include "utils/globals/GlobalChackra.h"
#include "utils/globals/InterfaceVars.h"

namespace zelvo {

void FreeSpinsChakraItem::createTexts() {
    addLine(0);
    const int spins = mChakra ? mChakra->free_spins() : 0;
    first_ = addText(280, TEXT1, InterfaceVars::NEW_CHAKRA_FREE_SPINS1, 45);
    // The texts run on as one line: the number 8 px after the first text, the last right after.
    second_ = addText(200, std::to_string(spins) + TEXT2, InterfaceVars::NEW_CHAKRA_FREE_SPINS2, rightOf(*first_) + 8);
    third_ = addText(280, TEXT3, InterfaceVars::NEW_CHAKRA_FREE_SPINS1, second_->x() + second_->textBounds().width);
}

}  // namespace zelvo
