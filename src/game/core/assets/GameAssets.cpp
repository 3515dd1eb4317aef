/*
 * Loads the packaged atlases through one AssetManager and hands out display objects cut from them.
 * initialize queues the files; the manager then reports ratios to onLoadProgress, which passes
 * partial ones on as events and, at 1, sets loaded_, announces the end and answers the requests
 * held in waiting_. Every getter goes through getAtlas, so before the load has made an atlas they
 * find nothing. Sounds take a separate path and live in sounds_, untouched by the atlas load.
 */
#include "core/assets/GameAssets.h"

#include <stdexcept>

#include "Zelvo.h"
#include "core/assets/enums/AssetTextureEnums.h"
#include "platform/media/MediaError.h"
#include "utils/connections/Log.h"
#include "utils/loader/PictureTrace.h"
#include "utils/sound/LoadSounds.h"

#ifndef ZELVO_ASSETS_DIR
#define ZELVO_ASSETS_DIR "."
#endif

namespace zelvo {

class GameAssets::SingletonEnforcer {};

namespace {
std::shared_ptr<GameAssets>& instance() {
    static std::shared_ptr<GameAssets> one;
    return one;
}

// initialize reads this path when it queues the files, so a change made later takes effect only
// with the next initialize or reinit.
std::string& installDirectory() {
    static std::string dir = ZELVO_ASSETS_DIR;
    return dir;
}

// These two must match the base names in AssetTextureEnums, because the manager keeps an atlas
// under its picture's base name.
constexpr const char* SMALL_ATLAS = "small_320";
constexpr const char* LABELS_ATLAS = "labels_263";
constexpr double CLIP_FPS = 20;
}  // namespace

GameAssets::GameAssets(const SingletonEnforcer* enforcer) {
    if (!enforcer) throw std::logic_error("GameAssets is a singleton class, use getInstance() instead");
}

GameAssets::~GameAssets() {
    if (mAssets) mAssets->dispose();
}

GameAssets& GameAssets::getInstance() {
    auto& one = instance();
    if (!one) {
        static const SingletonEnforcer enforcer;
        // The instance has to be owned by a shared_ptr, since initialize calls shared_from_this.
        // The enforcer's address serves only as a non-null pass to the constructor.
        one = std::make_shared<GameAssets>(&enforcer);
    }
    return *one;
}

// A reference taken from getInstance earlier must not be used after this.
void GameAssets::dropInstance() {
    instance().reset();
}

const std::string& GameAssets::applicationDirectory() {
    return installDirectory();
}
void GameAssets::applicationDirectory(std::string path) {
    installDirectory() = std::move(path);
}

void GameAssets::initialize() {
    if (mAssets) mAssets->dispose();
    mAssets = std::make_shared<AssetManager>(10, false, true);
    // The manager is owned by this object and stores these callbacks, so a shared pointer in them
    // would form a cycle and keep both alive. The weak one also turns a late call into nothing
    // once the instance is gone.
    std::weak_ptr<GameAssets> weak = std::static_pointer_cast<GameAssets>(shared_from_this());
    for (const char* type : {AssetManager::IO_ERROR, AssetManager::SECURITY_ERROR}) {
        mAssets->addEventListener(type, [weak](platform::core::Event& e) {
            if (auto self = weak.lock()) self->onAssetsError(e);
        });
    }
    // Every device that is neither an iPad nor an iPhone keeps its files under "resources/".
    const std::string prefix = Zelvo::DEVICE() == "android" ? "resources/" : "";
    // With the directory "." the small atlas is read from "./resources/small_320.xml" on Android
    // and from "./small_320.xml" elsewhere.
    const std::string dir = applicationDirectory() + "/" + prefix;
    for (const auto* list : {&AssetTextureEnums::files(), &AssetTextureEnums::files_tournaments()}) {
        for (const auto& record : *list) {
            mAssets->enqueue(dir + record.file + ".xml");
            mAssets->enqueue(dir + record.file + ".png");
        }
    }
    _additionalResourcesLoaded = true;
    mAssets->loadQueue([weak](double ratio) {
        if (auto self = weak.lock()) self->onLoadProgress(ratio);
    });
}

// Clearing loaded_ lets the new load announce its end; initialize alone would leave it set and
// onLoadProgress would return early. Requests in waiting_ are kept and answered by the new load,
// and the sounds stay.
void GameAssets::reinit() {
    if (mAssets) mAssets->dispose();
    mAssets.reset();
    loaded_ = false;
    initialize();
}

void GameAssets::LoadSounds(const std::vector<std::string>& values, std::function<void(double ratio)> onProgress) {
    std::size_t ended = 0;
    for (const auto& name : values) {
        // The qualifier is needed: inside this method the plain name means the method itself.
        zelvo::LoadSounds().load(name, nullptr, [this, &name](const std::shared_ptr<platform::media::Sound>& sound) {
            sounds_[name] = sound;
        });
        ++ended;
        if (onProgress) onProgress(static_cast<double>(ended) / static_cast<double>(values.size()));
    }
    // The loop never runs for an empty list, so a caller waiting for 1 gets it here, without a
    // division by zero.
    if (values.empty() && onProgress) onProgress(1);
}

std::shared_ptr<platform::media::Sound> GameAssets::getSound(const std::string& name) const {
    auto it = sounds_.find(name);
    return it == sounds_.end() ? nullptr : it->second;
}

void GameAssets::onAssetsError(platform::core::Event& event) {
    const auto* record = event.dataAs<platform::json::Json>();
    // An event without a JSON record is still logged, with its type as the content.
    Log::sendLogToServer(Log::CATEGORY_CLIENT, record ? *record : platform::json::Json(event.type()),
                         "RESOURCES", 5);
}

void GameAssets::onLoadProgress(double ratio) {
    if (ratio < 1) {
        dispatchEventWith(PROGRESS, false, Progress{ratio, 1});
        return;
    }
    if (loaded_) return;
    // Set before anything is dispatched, so a listener or callback that calls LoadAdditionalAsset
    // from here is answered at once instead of being queued again.
    loaded_ = true;
    dispatchEventWith(INITIALIZED);
    // The list is moved out first, so the loop walks a container that no callback can change.
    auto waiting = std::move(waiting_);
    waiting_.clear();
    for (auto& [names, callback] : waiting)
        if (callback) callback(availability(names));
}

GameAssets::AdditionalAssets GameAssets::availability(const std::vector<std::string>& names) const {
    // The first missing atlas decides the answer: progress is 1 either way, and only the error
    // tells failure from success. An empty list of names succeeds.
    for (const auto& name : names)
        if (!getAtlas(name)) return {1, platform::media::MediaError::IO_ERROR};
    return {1, std::nullopt};
}

void GameAssets::LoadAdditionalAsset(const std::vector<std::string>& values,
                                     std::function<void(const AdditionalAssets&)> callback) {
    if (loaded_) {
        if (callback) callback(availability(values));
        return;
    }
    // The start-up load holds every atlas: answer when it is over.
    waiting_.emplace_back(values, std::move(callback));
}

std::shared_ptr<platform::display::TextureAtlas> GameAssets::getAtlas(const std::string& atlas) const {
    return mAssets ? mAssets->getTextureAtlas(atlas) : nullptr;
}

std::shared_ptr<platform::display::Texture> GameAssets::getTextureFromAtlas(
    const std::string& atlas, const std::string& texture) const {
    auto found = getAtlas(atlas);
    auto picture = found ? found->getTexture(texture) : nullptr;
    // A miss is traced only after the load has ended; before that it is expected, and the caller
    // just gets nullptr.
    if (!picture && loaded_) tracePictureFailure("atlas " + atlas, "no picture " + texture);
    return picture;
}

std::shared_ptr<platform::display::Image> GameAssets::getImageFromAtlas(const std::string& atlas,
                                                                        const std::string& texture) const {
    auto t = getTextureFromAtlas(atlas, texture);
    return t ? std::make_shared<platform::display::Image>(t) : nullptr;
}

std::shared_ptr<platform::display::Scale9Image> GameAssets::getScale9ImageFromAtlas(
    const std::string& atlas, const std::string& texture,
    const platform::display::Rectangle& scale_rect) const {
    auto t = getTextureFromAtlas(atlas, texture);
    return t ? std::make_shared<platform::display::Scale9Image>(t, scale_rect) : nullptr;
}

std::shared_ptr<platform::display::MovieClip> GameAssets::getMovieClipFromAtlas(
    const std::string& atlas, const std::string& textures) const {
    auto found = getAtlas(atlas);
    // Unlike the image getters, which return nullptr, a clip throws, and the two messages tell a
    // missing atlas from a prefix that matches no frame.
    if (!found) throw std::runtime_error("No atlas \"" + atlas + "\" for the clip \"" + textures + "\"");
    auto frames = found->getTextures(textures);
    if (frames.empty())
        throw std::runtime_error("No frames \"" + textures + "\" in the atlas \"" + atlas + "\"");
    return std::make_shared<platform::display::MovieClip>(std::move(frames), CLIP_FPS);
}

std::shared_ptr<platform::display::Image> GameAssets::getImageSmall(const std::string& name) const {
    return getImageFromAtlas(SMALL_ATLAS, name);
}

std::shared_ptr<platform::display::Image> GameAssets::getImageLabel(const std::string& name) const {
    return getImageFromAtlas(LABELS_ATLAS, name);
}

}  // namespace zelvo
