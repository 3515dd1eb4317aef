/*
 * Sets the window's size and texts.
 */
#include "gameViews/PopupWindows/like/LikeBecomeModel.h"

namespace zelvo {

LikeBecomeModel::LikeBecomeModel() {
    mWidth = WINDOW_WIDTH;
    mHeight = WINDOW_HEIGHT;
}

void LikeBecomeModel::initClass(const std::shared_ptr<ProtoPopupView>& view, const std::any& obj) {
    ProtoPopupModel::initClass(view, obj);
    if (const auto* record = std::any_cast<platform::json::Json>(&obj); record && record->is_object()) data_ = *record;
    // Both texts are written after the opening record is copied, so they replace fields of the
    // same name while its other fields stay.
    data_["title"] = "Become our fan\nby clicking:";
    data_["description"] = "Get bigger bonuses\nand special promotions.";
}

}  // namespace zelvo
