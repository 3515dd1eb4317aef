/*
 * Replaces the row's single title with two auto-sized lines stacked as one block; the right part
 * and separator still come from the base row.
 */
#include "gameViews/PopupWindows/bonus/view/items/TwoRowsTitleItem.h"

#include "platform/canvas/Fonts.h"
#include "utils/globals/InterfaceVars.h"

namespace zelvo {

void TwoRowsTitleItem::createLeft() {
    titleField_ = label(title(), platform::canvas::Fonts::ARIAL, InterfaceVars::HOROSCOPE_InfoTextBig);
    smallField_ = label(small_text_, platform::canvas::Fonts::ARIAL, InterfaceVars::HOROSCOPE_InfoTextSmall);
    // Heights of 20 and 14 in a 50 pixel row give a top of 8, and the second line starts at 28.
    const double top = (boxHeight() - titleField_->height() - smallField_->height()) / 2;
    titleField_->y(top);
    smallField_->y(top + titleField_->height());
    addChild(titleField_);
    addChild(smallField_);
}

void TwoRowsTitleItem::dispose() {
    smallField_.reset();
    SimpleItem::dispose();
}

}  // namespace zelvo
