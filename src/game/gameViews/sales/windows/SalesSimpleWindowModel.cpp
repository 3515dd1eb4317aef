/*
 * Sets the window's size on construction and holds the sale until `dispose` drops this reference
 * to it.
 */
#include "gameViews/sales/windows/SalesSimpleWindowModel.h"

#include "gameViews/sales/vo/BaseSale.h"

namespace zelvo {

SalesSimpleWindowModel::SalesSimpleWindowModel() {
    mWidth = WINDOW_WIDTH;
    mHeight = WINDOW_HEIGHT;
}

void SalesSimpleWindowModel::dispose() {
    sale_.reset();
    ProtoPopupModel::dispose();
}

}  // namespace zelvo
