/*
 * Tells whether the skin given last is the tournament one by comparing picture names, and hands
 * the base class the pictures of the normal skin.
 */
#include "gameViews/TopButtonPanel/TopMenuButton.h"

namespace zelvo {

void TopMenuButton::setSkin(std::optional<Skin> skin, bool isRect, std::any styles) {
    // The skin is passed by copy, not moved, because it is read again below.
    BaseButton::setSkin(skin, isRect, std::move(styles));
    const auto& round = roundSkin().defaultSkin;
    tournamentSkin_ = skin && skin->defaultSkin && round && skin->defaultSkin->name == round->name;
}

BaseButton::SkinPictures TopMenuButton::skinPictures() const {
    const auto& skin = normalSkin();
    return {*skin.defaultSkin, *skin.downSkin, *skin.hoverSkin, *skin.disabledSkin};
}

}  // namespace zelvo
