#include "ui/components/images/AvatarImage.h"

#include "utils/EmbdedGraphick/MainTextureUI.h"

namespace zelvo {

using platform::display::Texture;

void AvatarImage::init(const std::string& url, bool isFullUrl) {
    if (isFullUrl) {
        ExternalImage::init(url, true);
        return;
    }
    if (isInit() || url.empty() || disposed()) return;
    start(url);
    request_ = AvatarLoader::getInstance().getResource(url, whileAlive([this](const IBaseResourceLoader::Content& bitmap) {
        request_ = 0;
        if (!bitmap || bitmap->empty()) return;
        auto texture = Texture::fromPixels(bitmap->width, bitmap->height, bitmap->pixels);
        ownTextures_.push_back(texture);
        onTexture(texture);
    }));
}

void AvatarImage::assetDefault() {
    if (disposed()) return;
    if (auto image = MainTextureUI::createImgByName(MainTextureUI::DEFAULT_AVATAR)) addChild(image);
}

void AvatarImage::cancelLoad() {
    if (request_) AvatarLoader::getInstance().cancel(request_);
    request_ = 0;
}

void AvatarImage::freeOwnTextures() {
    for (auto& texture : ownTextures_) texture->dispose();
    ownTextures_.clear();
}

void AvatarImage::clear() {
    if (disposed()) return;
    cancelLoad();
    ExternalImage::clear();
    freeOwnTextures();
}

void AvatarImage::dispose() {
    if (disposed()) return;
    cancelLoad();
    ExternalImage::dispose();
    freeOwnTextures();
}

}  // namespace zelvo
