/*
 * Widens the text's bounds to start at the field's own origin: text ending at (500, 300) gives a
 * box of 500 by 320.
 */
#include "gameViews/PopupWindows/info/ScrolableTextField.h"

namespace zelvo {

platform::display::Rectangle ScrolableTextField::getBounds(const platform::display::DisplayObject* targetSpace) const {
    const auto text = textBounds();
    const platform::display::Rectangle box{0, 0, text.right(), text.bottom() + BOTTOM_MARGIN};
    if (targetSpace == this) return box;
    return getTransformationMatrix(targetSpace).transformRect(box);
}

}  // namespace zelvo
