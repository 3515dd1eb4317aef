#include "ui/components/draw/DrawnPicture.h"

#include <map>

#include "gameViews/animationEffects/RunStatics.h"
#include "platform/canvas/TextureBridge.h"
#include "utils/bitmap/BitmapUtils.h"

namespace zelvo {

namespace {
// The shared pictures by key, while any widget shows them.
using SharedPictures = std::map<std::string, std::weak_ptr<platform::display::Texture>>;
}  // namespace

void DrawnPicture::show(platform::display::DisplayObjectContainer& owner, const platform::canvas::DisplayNode& drawing) {
    clear();
    showTexture(owner, platform::canvas::toTexture(BitmapUtils::copyAsBitmapDataSprite(drawing)));
}

void DrawnPicture::showShared(platform::display::DisplayObjectContainer& owner, const std::string& key,
                              const std::function<std::shared_ptr<platform::canvas::DisplayNode>()>& draw) {
    clear();
    auto& pictures = runStatics<SharedPictures>();
    for (auto it = pictures.begin(); it != pictures.end();) it = it->second.expired() ? pictures.erase(it) : std::next(it);
    auto texture = pictures[key].lock();
    if (!texture || texture->disposed()) {
        const auto drawing = draw ? draw() : nullptr;
        if (!drawing) return;
        texture = platform::canvas::toTexture(BitmapUtils::copyAsBitmapDataSprite(*drawing));
        pictures[key] = texture;
    }
    showTexture(owner, std::move(texture));
    // Freed with its last image, not by any one widget.
    shared_ = true;
}

void DrawnPicture::showTexture(platform::display::DisplayObjectContainer& owner,
                               std::shared_ptr<platform::display::Texture> texture) {
    shared_ = false;
    image_ = std::make_shared<platform::display::Image>(std::move(texture));
    image_->touchable(false);
    owner.addChild(image_);
}

void DrawnPicture::clear() {
    if (!image_) return;
    auto texture = image_->texture();
    image_->removeFromParent(true);
    image_.reset();
    // A texture made for this picture alone goes with it; a shared one with its last image.
    if (texture && !shared_) texture->dispose();
    shared_ = false;
}

}  // namespace zelvo
