/*
 * Builds the balancing window's backdrop from four pictures, appended from bottom to top in the
 * order of the table, and then flattens them. A picture that cannot be made is left out and the
 * others keep their places.
 */
#include "gameViews/PopupWindows/BalancingBonus/BalancingBack.h"

#include "gameViews/PopupWindows/ProtoPopup/ProtoPopupController.h"
#include "utils/EmbdedGraphick/MainTextureUI.h"

namespace zelvo {

void BalancingBack::initClass() {
    touchable(false);
    struct Piece {
        const TextureEntry& entry;
        double x, y;
    };
    const Piece pieces[] = {
        {MainTextureUI::POPUP_SUDOW_BG, -8, -8},
        {MainTextureUI::POPUP_BONUS_BG, 0, 0},
        {MainTextureUI::BALANCING_BONUS_BG, 198, 160},
        {MainTextureUI::BALANCING_BONUS_HEAD, 285.5, 90},
    };
    for (const auto& piece : pieces) {
        auto image = MainTextureUI::createImgByName(piece.entry);
        if (!image) continue;
        image->x(piece.x);
        image->y(piece.y);
        // Compares addresses, which works because Piece holds a reference to the entry and not a
        // copy.
        if (&piece.entry == &MainTextureUI::POPUP_SUDOW_BG) {
            image->width(ProtoPopupController::sWidth);
            image->height(ProtoPopupController::sHeight);
        }
        addChild(image);
    }
    flatten();
}

}  // namespace zelvo
