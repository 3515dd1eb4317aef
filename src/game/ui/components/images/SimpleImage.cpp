/*
 * Shows one picture at a time as a child. createFromTexture and the loader's callback both end in
 * showTexture, which drops the old child, builds a plain or nine-slice one by mScale9 and sizes it
 * through newImagePosition. At most one of mImage and _scale9Image is set, while the requested
 * size outlives each picture.
 */
#include "ui/components/images/SimpleImage.h"

#include "core/assets/GameAssets.h"

namespace zelvo {

using platform::display::Image;
using platform::display::Scale9Image;
using platform::display::Texture;

void SimpleImage::createFromTexture(const std::string& atlasName, const std::string& textureName) {
    if (auto texture = GameAssets::getInstance().getTextureFromAtlas(atlasName, textureName)) showTexture(texture);
}

void SimpleImage::createImg(const std::string& path, const std::string& server) {
    if (disposed()) return;
    path_for_load = path;
    if (loader_) loader_->cancel();
    loader_ = std::make_shared<LoaderForTest>();
    // The callback holds a weak reference, so a running load does not keep this picture alive.
    // lock() must come before disposed(), because `this` may be gone by then.
    std::weak_ptr<platform::core::EventDispatcher> weak = weak_from_this();
    loader_->loadTexture(path, [this, weak](const std::shared_ptr<Texture>& texture) {
        if (auto self = weak.lock(); self && !disposed()) showTexture(texture);
    }, server);
}

std::shared_ptr<platform::display::DisplayObject> SimpleImage::shown() const {
    if (_scale9Image) return _scale9Image;
    return mImage;
}

void SimpleImage::clearImage() {
    if (mImage) removeChild(mImage.get(), true);
    if (_scale9Image) removeChild(_scale9Image.get(), true);
    mImage.reset();
    _scale9Image.reset();
}

void SimpleImage::showTexture(std::shared_ptr<Texture> texture) {
    if (!texture) return;
    clearImage();
    if (mScale9) {
        _scale9Image = addChild(std::make_shared<Scale9Image>(texture, mScaleRect));
    } else {
        mImage = addChild(std::make_shared<Image>(texture));
    }
    newImagePosition();
}

void SimpleImage::scaleRectangle(const platform::display::Rectangle& rect) {
    mScale9 = true;
    mScaleRect = rect;
    // The rebuild empties mImage, so a second call only stores its rectangle for the next
    // showTexture.
    if (mImage) showTexture(mImage->texture());
}

void SimpleImage::currentWidth(double w) {
    mWidth = w;
    newImagePosition();
}

void SimpleImage::currentHeight(double h) {
    mHeight = h;
    newImagePosition();
}

void SimpleImage::newImagePosition() {
    if (mImage) {
        if (mWidth && *mWidth > 0) mImage->width(*mWidth);
        if (mHeight && *mHeight > 0) mImage->height(*mHeight);
    }
    if (_scale9Image) {
        if (mWidth) _scale9Image->width(*mWidth);
        if (mHeight) _scale9Image->height(*mHeight);
    }
}

void SimpleImage::dispose() {
    if (disposed()) return;
    if (loader_) loader_->cancel();
    loader_.reset();
    clearImage();
    // The base goes last: clearImage still removes children from a live container.
    Sprite::dispose();
}

}  // namespace zelvo
