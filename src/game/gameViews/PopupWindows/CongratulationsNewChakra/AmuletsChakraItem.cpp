/*
 * Lays out a text and, to its right, a row of amulet pictures taken from the chakra's record.
 * Without a chakra or an amulet list only the text is made.
 */
#include "gameViews/PopupWindows/CongratulationsNewChakra/AmuletsChakraItem.h"

#include <cmath>

#include "gameViews/PopupWindows/shops/StoreAmuletImg.h"
#include "platform/canvas/GpuTextField.h"
#include "utils/globals/GlobalChackra.h"
#include "utils/globals/InterfaceVars.h"
#include "utils/globals/UserAmulet.h"

namespace zelvo {

void AmuletsChakraItem::createTexts() {
    text_ = addText(300, TEXT, InterfaceVars::NEW_CHAKRA_FREE_SPINS1, 45);
    if (!mChakra || !mChakra->amulets()) return;
    // The pictures start at the whole part of where the text ends.
    double x = std::trunc(rightOf(*text_));
    for (const auto& amulet : *mChakra->amulets()) {
        // A null amulet takes no place in the row. If the text ends at 312.7, the pictures stand
        // at 312, 352, 392.
        if (!amulet) continue;
        auto picture = std::make_shared<StoreAmuletImg>(amulet->middle_image().value_or(""), amulet->id());
        picture->x(x);
        picture->y(AMULET_Y);
        addChild(picture);
        amulets_.push_back(picture);
        x += AMULET_STEP;
    }
}

void AmuletsChakraItem::dispose() {
    amulets_.clear();
    text_.reset();
    ProtoChakraItem::dispose();
}

}  // namespace zelvo
