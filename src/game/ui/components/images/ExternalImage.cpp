/*
 * Carries a remote picture from URL to screen and back. init records the URL and asks the cache;
 * the reply reaches onTexture, which sizes the image, passes it through masked and announces it. A
 * subclass with its own loader can call start and onTexture itself, and holdsCached_ then stays
 * false, so release gives nothing back to the cache. clear and dispose both go through release,
 * but only clear makes init usable again.
 */
#include "ui/components/images/ExternalImage.h"

#include "platform/canvas/DisplayNode.h"
#include "ui/components/images/PixelMaskDisplayObject.h"

namespace zelvo {

using platform::display::DisplayObject;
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
    // For example, "a/b/photo.png" has become "photo.png" by now and ends as "photo".
    for (const char* ext : {".png", ".jpg"})
        if (auto at = name.find(ext); at != std::string::npos) name.erase(at, 4);
    return name;
}

void ExternalImage::onTexture(const std::shared_ptr<Texture>& texture) {
    if (!texture) return;
    texture_ = texture;
    image_ = std::make_shared<Image>(texture);
    if (scaledWidth_ > 0) image_->width(scaledWidth_);
    if (scaledHeight_ > 0) image_->height(scaledHeight_);
    addChild(masked(image_));
    // The border, when there is one, lies above the picture.
    if (border_.image()) setChildIndex(border_.image(), numChildren() - 1);
    if (flattens()) {
        unflatten();
        flatten();
    }
    dispatchEventWith(LOADED);
    // A "loaded" listener may have disposed the picture, hence the second check.
    if (onResourceLoaded_ && !disposed()) onResourceLoaded_();
}

std::shared_ptr<DisplayObject> ExternalImage::masked(const std::shared_ptr<Image>& image) {
    // onTexture has already applied the scaled size, so the mask and border match the picture as
    // displayed.
    const double w = image->width(), h = image->height();
    auto mask = pictureMask();
    if (naviveMask_) {
        // The stroke's outer edge lies on the picture's edge.
        platform::canvas::Shape frame;
        frame.graphics().lineStyle(nmBorder_, nmBorderColor_);
        // With a border of 2 on a picture 100 wide, the path runs from 1 to 99 and the stroke
        // reaches 0 and 100.
        frame.graphics().drawRoundRect(nmBorder_ / 2, nmBorder_ / 2, w - nmBorder_, h - nmBorder_, nmBorderRound_);
        border_.show(*this, frame);
        if (!mask) {
            platform::canvas::Shape rounded;
            rounded.graphics().beginFill(0xFFFFFF);
            rounded.graphics().drawRoundRect(0, 0, w, h, nmBorderRound_);
            rounded.graphics().endFill();
            if (!roundedMask_) roundedMask_ = std::make_shared<platform::display::Sprite>();
            roundedShape_.show(*roundedMask_, rounded);
            mask = roundedMask_;
        }
    }
    if (!mask) return image;
    auto shown = std::make_shared<PixelMaskDisplayObject>();
    shown->addChild(image);
    shown->pixelMask(mask);
    return shown;
}

void ExternalImage::release() {
    if (request_) DynamicAssets::getInstance().cancel(request_);
    request_ = 0;
    texture_.reset();
    if (image_) image_->removeFromParent(true);
    image_.reset();
    border_.clear();
    roundedShape_.clear();
    // The image is gone by this point, and externalUrl_ must still hold the URL the texture was
    // requested with, so clear empties it only after release.
    if (autoDispose_ && holdsCached_) DynamicAssets::getInstance().removeTexture(externalUrl_);
    holdsCached_ = false;
}

void ExternalImage::clear() {
    if (disposed()) return;
    release();
    removeChildren(0, -1, true);
    isInit_ = false;
    externalUrl_.clear();
}

void ExternalImage::dispose() {
    if (disposed()) return;
    release();
    Sprite::dispose();
}

}  // namespace zelvo
