#include "ui/components/draw/DrawnPicture.h"

#include "platform/canvas/TextureBridge.h"
#include "utils/bitmap/BitmapUtils.h"

namespace zelvo {

void DrawnPicture::show(platform::display::DisplayObjectContainer& owner, const platform::canvas::DisplayNode& drawing) {
    clear();
    image_ = std::make_shared<platform::display::Image>(
        platform::canvas::toTexture(BitmapUtils::copyAsBitmapDataSprite(drawing)));
    image_->touchable(false);
    owner.addChild(image_);
}

void DrawnPicture::clear() {
    if (!image_) return;
    auto texture = image_->texture();
    image_->removeFromParent(true);
    image_.reset();
    // The texture was made for this picture alone.
    if (texture) texture->dispose();
}

}  // namespace zelvo
