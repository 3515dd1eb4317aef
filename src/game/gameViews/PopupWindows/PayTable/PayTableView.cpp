/*
 * Builds the window from three atlas images, added from back to front: shadow, background, table.
 * An image that cannot be made is left out and the others still appear.
 */
#include "gameViews/PopupWindows/PayTable/PayTableView.h"

#include "gameViews/PopupWindows/ProtoPopup/ProtoPopupController.h"
#include "platform/display/Image.h"
#include "utils/EmbdedGraphick/MainTextureUI.h"

namespace zelvo {

void PayTableView::initClass(const std::any& /*obj*/, const std::shared_ptr<ProtoPopupModel>& /*model*/) {
    // Both entries stay false here, so showing the window rests on the controller's call to
    // loaded().
    mLoadList = {{"background", false}, {"table", false}};
    shadow_ = MainTextureUI::createImgByName(MainTextureUI::POPUP_SUDOW_BG);
    if (shadow_) {
        shadow_->x(-8);
        shadow_->y(-8);
        shadow_->width(ProtoPopupController::sWidth);
        shadow_->height(ProtoPopupController::sHeight);
        addChild(shadow_);
    }
    background_ = MainTextureUI::createImgByName(MainTextureUI::POPUP_BIG_BG);
    if (background_) {
        background_->y(-2);
        background_->touchable(false);
        addChild(background_);
    }
    table_ = MainTextureUI::createImgByName(MainTextureUI::PAYTABLE_BG);
    if (table_) addChild(table_);
}

void PayTableView::dispose() {
    // Only this class's references are dropped here; the rest of the clean-up is left to the base
    // dispose.
    shadow_.reset();
    background_.reset();
    table_.reset();
    ProtoPopupView::dispose();
}

}  // namespace zelvo
