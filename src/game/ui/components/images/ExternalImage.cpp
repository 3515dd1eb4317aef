#include "ui/components/images/ExternalImage.h"

namespace zelvo {

using platform::display::Image;
using platform::display::Texture;

void ExternalImage::start(const std::string& url) {
    isInit_ = true;
    externalUrl_ = url;
}

void ExternalImage::init(const std::string& url, bool) {
    if (isInit_ || url.empty() || disposed()) return;
    start(url);
    request_ = DynamicAssets::getInstance().getTextureByURL(url, whileAlive([this](const std::shared_ptr<Texture>& t) {
        request_ = 0;
        holdsCached_ = true;
        onTexture(t);
    }));
}

std::string ExternalImage::resourceName() const {
    const auto slash = externalUrl_.rfind('/');
    std::string name = slash == std::string::npos ? externalUrl_ : externalUrl_.substr(slash + 1);
    for (const char* ext : {".png", ".jpg"})
        if (auto at = name.find(ext); at != std::string::npos) name.erase(at, 4);
    return name;
}

void ExternalImage::onTexture(const std::shared_ptr<Texture>& texture) {
    if (!texture) return;
    texture_ = texture;
    image_ = addChild(std::make_shared<Image>(texture));
    if (scaledWidth_ > 0) image_->width(scaledWidth_);
    if (scaledHeight_ > 0) image_->height(scaledHeight_);
    if (flattens()) {
        unflatten();
        flatten();
    }
    dispatchEventWith(LOADED);
}

void ExternalImage::dispose() {
    if (disposed()) return;
    if (request_) DynamicAssets::getInstance().cancel(request_);
    request_ = 0;
    texture_.reset();
    if (image_) removeChild(image_.get(), true);
    image_.reset();
    if (autoDispose_ && holdsCached_) DynamicAssets::getInstance().removeTexture(externalUrl_);
    holdsCached_ = false;
    Sprite::dispose();
}

}  // namespace zelvo
