#include "ui/components/images/AvatarImage.h"

#include <map>

#include "gameViews/animationEffects/RunStatics.h"
#include "utils/EmbdedGraphick/MainTextureUI.h"

namespace zelvo {

using platform::display::Texture;

namespace {

// The textures made from loaded avatars, one per address while any picture shows it (a player's
// picture in many rows and popups at once is one texture), with how many pictures hold it.
struct SharedAvatar {
    std::weak_ptr<Texture> texture;
    int holders = 0;
};
using SharedAvatars = std::map<std::string, SharedAvatar>;

std::shared_ptr<Texture> holdAvatar(const std::string& url, const IBaseResourceLoader::Content& bitmap) {
    auto& entry = runStatics<SharedAvatars>()[url];
    if (auto held = entry.texture.lock(); held && !held->disposed()) {
        ++entry.holders;
        return held;
    }
    auto made = Texture::fromPixels(bitmap->width, bitmap->height, bitmap->pixels);
    entry = SharedAvatar{made, 1};
    return made;
}

// The last picture of an avatar frees its texture.
void releaseAvatar(const std::string& url, const std::shared_ptr<Texture>& texture) {
    auto& shared = runStatics<SharedAvatars>();
    const auto entry = shared.find(url);
    if (entry == shared.end() || entry->second.texture.lock() != texture) {
        texture->dispose();  // made before the runtime's table: it was this picture's alone
        return;
    }
    if (--entry->second.holders > 0) return;
    shared.erase(entry);
    texture->dispose();
}

}  // namespace

void AvatarImage::init(const std::string& url, bool isFullUrl) {
    if (isFullUrl) {
        ExternalImage::init(url, true);
        return;
    }
    if (isInit() || url.empty() || disposed()) return;
    start(url);
    request_ = AvatarLoader::getInstance().getResource(url, whileAlive([this, url](const IBaseResourceLoader::Content& bitmap) {
        request_ = 0;
        if (!bitmap || bitmap->empty()) return;
        auto texture = holdAvatar(url, bitmap);
        ownTextures_.emplace_back(url, texture);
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
    for (const auto& [url, texture] : ownTextures_) releaseAvatar(url, texture);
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
