#include "gameViews/userProfileAndFunds/userInfo/UserAvatarView.h"

#include "storage/amulet/IAmulet.h"
#include "utils/EmbdedGraphick/MainTextureUI.h"

namespace zelvo {

void UserAvatarView::initClass(const std::string& avatar, const std::shared_ptr<IAmulet>& amulet) {
    avatar_ = avatar;
    removeChildren(0, -1, true);
    if (auto picture = MainTextureUI::createImgByName(MainTextureUI::DEFAULT_AVATAR)) {
        picture->width(size_);
        picture->height(size_);
        addChild(picture);
    }
    const auto& borderEntry = size_ == BIG_AVATAR_SIZE ? MainTextureUI::AVATAR_BORDER : MainTextureUI::AVATAR_BORDER_SMALL;
    if (auto border = MainTextureUI::createImgByName(borderEntry)) {
        border->width(size_);
        border->height(size_);
        addChild(border);
    }
    createAmulet(amulet);
}

void UserAvatarView::createAmulet(const std::shared_ptr<IAmulet>& amulet) {
    // A special (timed) amulet has its own line in the profile, not a badge.
    badge_ = amulet && amulet->type() != 2 ? amulet : nullptr;
}

void UserAvatarView::dispose() {
    onAmuletTouchHandler = nullptr;
    badge_.reset();
    Sprite::dispose();
}

}  // namespace zelvo
