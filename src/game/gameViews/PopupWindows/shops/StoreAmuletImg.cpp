/*
 * Shows an amulet either as a still picture or as a looping animation. The constructor picks the
 * path: an animation already in the shared library plays at once, otherwise it is loaded, decoded,
 * entered there and only then shown. The load and decode callbacks reach the picture only through
 * the link_ cell, which both dispose and the destructor cut, so a decode can finish and fill the
 * library with no picture left.
 */
#include "gameViews/PopupWindows/shops/StoreAmuletImg.h"

#include <any>
#include <map>
#include <utility>
#include <vector>

#include "gameViews/GameMain.h"
#include "gameViews/PopupWindows/PopupWindowsController.h"
#include "platform/core/Runtime.h"
#include "platform/display/Director.h"
#include "platform/display/Image.h"
#include "platform/display/MovieClip.h"
#include "platform/json/Json.h"
#include "sng/SNGAnimator.h"
#include "sng/SNGDecoder.h"
#include "ui/components/images/ExternalResourceImage.h"
#include "utils/loader/GlobalLibrary.h"

namespace zelvo {

namespace pd = platform::display;

namespace {

// Decoders whose file is being decoded, kept here rather than by their pictures: a picture
// disposed mid-decode still lets its animation enter the library. A decoder leaves once it has
// called back (after its callback has returned).
std::map<const SNGDecoder*, std::shared_ptr<SNGDecoder>>& decoding() {
    // Keyed by the decoder's raw address, so the decode callback can name its entry without owning
    // the decoder, which would tie the two in a reference cycle.
    static std::map<const SNGDecoder*, std::shared_ptr<SNGDecoder>> pending;
    return pending;
}

// Posts the erase instead of doing it here: the caller is still inside the decoder's own callback,
// and the map may hold the last reference, so erasing at once could destroy the decoder under the
// running call.
void release(const SNGDecoder* decoder) {
    if (auto* runtime = platform::core::Runtime::current()) {
        runtime->post([decoder] { decoding().erase(decoder); });
    }
}

}  // namespace

StoreAmuletImg::StoreAmuletImg(const std::string& iconPath, std::int32_t id, bool clickable,
                               const std::string& animationPath)
    : id_(id), clickable_(clickable), animationUrl_(animationPath), link_(std::make_shared<Link>(Link{this})) {
    if (!clickable_) {
        clicked(false);
        touchable(false);
    }
    if (animationUrl_.empty()) {
        picture_ = std::make_shared<ExternalResourceImage>();
        picture_->init(iconPath, true);
        addChild(picture_);
        return;
    }
    if (auto animator = libraryAnimator(animationUrl_)) showAnimation(animator);
    else loadAnimation();
}

std::shared_ptr<SNGAnimator> StoreAmuletImg::libraryAnimator(const std::string& animationUrl) {
    auto& library = GlobalLibrary::loadedTextures();
    auto it = library.find(animationUrl);
    if (it == library.end()) return nullptr;
    // The pointer form of any_cast gives null on a type mismatch instead of throwing, so an entry
    // of another type counts as a miss.
    if (const auto* animator = std::any_cast<std::shared_ptr<SNGAnimator>>(&it->second)) return *animator;
    return nullptr;
}

void StoreAmuletImg::currentWidth(double value) {
    if (!picture_) return;
    picture_->scaledWidth(value);
    // A cached picture is shown already.
    if (const auto& image = picture_->image(); image && value > 0) image->width(value);
}

void StoreAmuletImg::currentHeight(double value) {
    if (!picture_) return;
    picture_->scaledHeight(value);
    if (const auto& image = picture_->image(); image && value > 0) image->height(value);
}

void StoreAmuletImg::loadAnimation() {
    // Made in the constructor, before any shared owner exists: the callbacks reach the picture
    // through its link, which it cuts when it goes.
    std::weak_ptr<Link> weak = link_;
    const std::string url = animationUrl_;
    // The load is not tied to the picture: its animator enters the library also when the
    // picture has gone meanwhile.
    load_ = BatchLoaderWrapper::getInstance().loadAMB(
        url,
        [weak, url](const std::shared_ptr<platform::media::LoadItem>& load) {
            // Cleared before the bytes are looked at, so loading() turns false even for an empty
            // result, and also while the decoding is still ahead.
            if (auto link = weak.lock(); link && link->picture) link->picture->load_ = 0;
            if (!load || !load->bytes()) return;
            std::vector<std::uint8_t> bytes = *load->bytes();
            auto decoder = std::make_shared<SNGDecoder>();
            const SNGDecoder* key = decoder.get();
            decoding()[key] = decoder;
            decoder->decode(bytes, [weak, url, key](std::shared_ptr<SNGObject> object, const std::string&) {
                release(key);
                if (!object) return;
                auto animator = std::make_shared<SNGAnimator>(std::move(object));
                animator->updateTextures();
                // An animator without frames stays out of the library, so a later picture with
                // this address loads the file again.
                if (animator->textures().empty()) return;
                GlobalLibrary::loadedTextures()[url] = animator;
                if (auto link = weak.lock(); link && link->picture && !link->picture->disposed())
                    link->picture->showAnimation(animator);
            });
        },
        [weak](const std::shared_ptr<platform::media::LoadItem>&) {
            if (auto link = weak.lock(); link && link->picture) link->picture->load_ = 0;
        });
}

void StoreAmuletImg::showAnimation(const std::shared_ptr<SNGAnimator>& animator) {
    auto* director = pd::Director::current();
    // A clip already present wins, so repeated calls cannot stack a second one. For the rate, a
    // file giving 24 plays at 24, while 0 or less falls back to 12.
    if (!animator || animator->textures().empty() || !director || clip_) return;
    animator_ = animator;
    clip_ = std::make_shared<pd::MovieClip>(animator->textures(), animator->defaultFps() > 0 ? animator->defaultFps() : 12);
    clip_->loop(true);
    clip_->play();
    director->juggler().add(clip_);
    addChild(clip_);
}

void StoreAmuletImg::click() {
    if (!clickable_) return;
    if (auto popups = GameMain::main()->popupWindows())
        popups->createPopub(PopupWindowsController::STORES, platform::json::Json{{"clickAmuletId", id_}});
}

StoreAmuletImg::~StoreAmuletImg() { link_->picture = nullptr; }

void StoreAmuletImg::dispose() {
    if (disposed()) return;
    // Cut first, so a callback arriving from here on finds no picture. Zeroing load_ only forgets
    // the request; the load itself runs on for the library's sake.
    link_->picture = nullptr;
    load_ = 0;
    if (clip_) {
        // showAnimation handed the clip to the juggler, so it has to be taken out there as well as
        // from the display tree.
        if (auto* director = pd::Director::current()) director->juggler().remove(clip_);
        clip_->removeFromParent(true);
        clip_.reset();
    }
    animator_.reset();
    picture_.reset();
    TouchedSprite::dispose();
}

}  // namespace zelvo
