/*
 * Disposes the view's children before handing over to the base.
 */
#include "gameViews/PopupWindows/shops/ToUnlockYouNeedView.h"

namespace zelvo {

void ToUnlockYouNeedView::dispose() {
    removeChildren(0, -1, true);
    ProtoPopupView::dispose();
}

}  // namespace zelvo
