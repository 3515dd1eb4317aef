#include "Zelvo.h"

#include <algorithm>
#include <cctype>

#include "core/assets/GameAssets.h"
#include "platform/device/DeviceInfo.h"
#include "utils/EmbdedGraphick/MainTextureUI.h"
#include "utils/sound/EmbdedSounds.h"
#include "utils/sound/SoundController.h"

namespace zelvo {

namespace {
Zelvo*& latest() {
    static Zelvo* one = nullptr;
    return one;
}
}  // namespace

Zelvo::Zelvo() : embdedSound_(std::make_shared<EmbdedSounds>()), previous_(latest()) {
    latest() = this;
}

Zelvo::~Zelvo() {
    if (loadedListener_ || progressListener_) {
        auto& assets = GameAssets::getInstance();
        assets.removeEventListener(progressListener_);
        assets.removeEventListener(loadedListener_);
    }
    if (latest() == this) latest() = previous_;
}

Zelvo* Zelvo::zelvo() {
    return latest();
}

std::string Zelvo::DEVICE() {
    std::string os = platform::device::DeviceInfo().description();
    std::transform(os.begin(), os.end(), os.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    if (os.find(IPAD) != std::string::npos) return IPAD;
    if (os.find(IPHONE) != std::string::npos) return IPHONE;
    return ANDROID;
}

void Zelvo::updateBar(double percent, const std::string& text) {
    const int whole = static_cast<int>(percent);
    if (whole < barPercent_) return;
    barPercent_ = whole;
    barText_ = text.empty() ? std::to_string(whole) + " loaded" : text;
}

void Zelvo::startLoadSounds() {
    textures_ = std::make_unique<MainTextureUI>();
    embdedSound_->loadSounds();
}

void Zelvo::startLoadAssets() {
    auto& assets = GameAssets::getInstance();
    progressListener_ = assets.addEventListener(
        GameAssets::PROGRESS, [this](platform::core::Event& e) { onProgressLoadAssets(e); });
    loadedListener_ = assets.addEventListener(GameAssets::INITIALIZED, [this] { onAssetsLoaded(); });
    embdedSound_->readSharedParams();
    sound_ = std::make_unique<SoundController>();
}

void Zelvo::onProgressLoadAssets(platform::core::Event& event) {
    if (const auto* p = event.dataAs<GameAssets::Progress>()) updateBar(30 + 60 * p->bytesLoaded);
}

void Zelvo::onAssetsLoaded() {
    auto& assets = GameAssets::getInstance();
    assets.removeEventListener(progressListener_);
    assets.removeEventListener(loadedListener_);
    progressListener_ = loadedListener_ = 0;
    updateBar(89, "initialize device");
}

}  // namespace zelvo
