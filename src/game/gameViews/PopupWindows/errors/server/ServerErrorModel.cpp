/*
 * Sets the window's size before the base initialisation runs, so the base starts with it.
 */
#include "gameViews/PopupWindows/errors/server/ServerErrorModel.h"

namespace zelvo {

void ServerErrorModel::initClass(const std::shared_ptr<ProtoPopupView>& view, const std::any& obj) {
    mWidth = WINDOW_WIDTH;
    mHeight = WINDOW_HEIGHT;
    ProtoPopupModel::initClass(view, obj);
}

}  // namespace zelvo
