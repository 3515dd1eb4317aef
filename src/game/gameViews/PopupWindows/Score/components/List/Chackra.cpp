/*
 * Fills one icon of the strip by choosing a picture path from the chakra, converting it and
 * loading it into a fixed square.
 */
#include "gameViews/PopupWindows/Score/components/List/Chackra.h"

#include "ui/components/images/ExternalImage.h"
#include "utils/globals/GlobalChackra.h"
#include "utils/globals/user/Player.h"

namespace zelvo::scorelist {

void Chackra::initClass(const std::shared_ptr<GlobalChackra>& chakra) {
    if (!chakra) return;
    id_ = chakra->id();
    const auto& mini = chakra->mini_icon();
    // A mini icon that is present but empty counts as missing and also falls back to the larger
    // icon.
    const auto path = Player::convertImgPath(mini && !mini->empty() ? mini : chakra->icon_image());
    picture_ = std::make_shared<ExternalImage>();
    picture_->scaledWidth(SIZE);
    picture_->scaledHeight(SIZE);
    picture_->autoDispose(false);
    addChild(picture_);
    // Without a path the picture stays as a child but loads nothing, so the icon still takes up
    // its slot.
    if (path) picture_->init(*path, true);
}

void Chackra::dispose() {
    picture_.reset();
    Sprite::dispose();
}

}  // namespace zelvo::scorelist
