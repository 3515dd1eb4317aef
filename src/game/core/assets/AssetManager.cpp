/*
 * Loads queued pictures and XML descriptions in one batch and turns them into textures and
 * atlases, both looked up by the picture's base name. Once the batch completes, textures are made
 * first, then the atlases that refer to them, and then the pictures and regions are prepared for
 * drawing. Progress below 1 comes from the loader, while the final 1 waits for that preparation. A
 * failed item is dispatched as an event and does not stop the others. The manager must be held by
 * a shared_ptr before loadQueue() is called, because the callbacks keep weak references to it.
 */
#include "core/assets/AssetManager.h"

#include <chrono>
#include <set>
#include <stdexcept>

#include "core/assets/enums/AssetTextureEnums.h"
#include "platform/json/Json.h"
#include "platform/media/ImageDecoder.h"
#include "platform/media/MediaError.h"
#include "utils/DebugTrace.h"

namespace zelvo {

using platform::media::BatchLoader;
using platform::media::LoadItem;
using platform::media::LoadKind;
using platform::media::PreparedPixels;

namespace {

bool endsWith(const std::string& s, const std::string& tail) {
    // The size test comes first because the subtraction is unsigned: for "ab" and ".xml", 2 - 4
    // would wrap to a huge offset.
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// "dir/small_320.png" -> "small_320"
std::string baseName(const std::string& url) {
    // Without a slash, find_last_of gives npos, and npos + 1 wraps to 0, so the whole string is
    // kept. The query is cut before the last dot is sought: "a.png?v=1.2" becomes "a.png", then
    // "a".
    std::string name = url.substr(url.find_last_of('/') + 1);
    if (auto q = name.find_first_of("?#"); q != std::string::npos) name.resize(q);
    if (auto dot = name.rfind('.'); dot != std::string::npos) name.resize(dot);
    return name;
}

// Atlases of large pictures of which a screen shows a few (the win lines of a spin, the back of
// the window open, the game screen's backgrounds but not the tournament's): their regions are
// drawn apart, so that the GPU holds the pictures shown, not the whole atlas.
bool drawnApart(const std::string& image) {
    return image == AssetTextureEnums::BARREL_LINES || image == AssetTextureEnums::PANELS ||
           image == AssetTextureEnums::BACKS;
}

}  // namespace

AssetManager::AssetManager(int connections, bool useMipMaps, bool verbose)
    : connections_(connections), useMipMaps_(useMipMaps), verbose_(verbose) {}

AssetManager::~AssetManager() {
    if (loader_) loader_->dispose();
}

void AssetManager::enqueue(const std::string& url) {
    queue_.push_back(url);
}

void AssetManager::loadQueue(Progress onProgress) {
    onProgress_ = std::move(onProgress);
    // A batch still running is abandoned when a new one starts; textures and atlases already made
    // stay in their maps.
    if (loader_) loader_->dispose();
    // The program's own atlases, installed beside it.
    loader_ = BatchLoader::create("assets", connections_, false, platform::media::Origin::Program);
    for (const auto& url : queue_)
        loader_->add(url, endsWith(url, ".xml") ? LoadKind::Binary : LoadKind::EncodedImage);
    // The loader has its own list by now, so the next loadQueue() takes only what is enqueued
    // after this point.
    queue_.clear();
    // The manager owns the loader and the loader owns these listeners; a strong reference here
    // would form a cycle that keeps both alive.
    std::weak_ptr<AssetManager> weak = std::static_pointer_cast<AssetManager>(shared_from_this());
    loader_->addEventListener(BatchLoader::ERROR, [weak](platform::core::Event& e) {
        auto self = weak.lock();
        const auto* item = e.dataAs<std::shared_ptr<LoadItem>>();
        if (!self || !item || !(*item)->error()) return;
        const auto& error = *(*item)->error();
        const bool refused = error.id == platform::media::MediaError::UNSUPPORTED;
        self->fail(refused ? SECURITY_ERROR : IO_ERROR, (*item)->url(), error.id, error.text);
    });
    loader_->addEventListener(BatchLoader::PROGRESS, [weak](platform::core::Event& e) {
        auto self = weak.lock();
        const double* ratio = e.dataAs<double>();
        // The 1 is told after the atlases are made.
        if (self && ratio && *ratio < 1 && self->onProgress_) self->onProgress_(*ratio);
    });
    loader_->addEventListener(BatchLoader::COMPLETE, [weak] {
        if (auto self = weak.lock()) self->onLoaded();
    });
    loader_->start();
}

// Reports one failure to the listeners of the given event type and returns; the caller decides
// whether to go on.
void AssetManager::fail(const std::string& type, const std::string& url, int errorId,
                        const std::string& text) {
    if (verbose_) DebugTrace::write("AssetManager: " + type + " " + url + ": " + text);
    platform::json::Json record = {{"type", type}, {"url", url}, {"errorID", errorId}, {"text", text}};
    dispatchEventWith(type, false, record);
}

void AssetManager::onLoaded() {
    // Failures found below are dispatched to outside listeners, and one of them may drop the last
    // other reference to the manager.
    auto keep = shared_from_this();
    const auto items = loader_->items();
    // Pictures first, so that every description finds the picture it names.
    std::vector<std::shared_ptr<PreparedPixels>> pictures;
    for (const auto& item : items) {
        if (!item->loaded() || item->kind() != LoadKind::EncodedImage || !item->bytes()) continue;
        // An atlas is decoded from its file ahead of its first draw (prepareAll: row by row, each
        // row deflated as it passes), and leaves the CPU once uploaded. The loader checked the
        // file already, so a file that cannot be read failed here, with the load. An atlas drawn apart is drawn by its regions, cut from its
        // rows: its own texture is never drawn.
        const std::string name = baseName(item->url());
        auto pixels = platform::media::pixelsFrom(item->bytes());
        if (!drawnApart(name)) {
            pictures.push_back(std::make_shared<PreparedPixels>(std::move(pixels), platform::media::rowsFrom(item->bytes())));
            // The texture draws from the same PreparedPixels object that prepareAll() receives
            // later, so the work done ahead serves its first draw.
            pixels = PreparedPixels::source(pictures.back());
        }
        textures_[name] = platform::display::Texture::fromSource(item->imageWidth(), item->imageHeight(), std::move(pixels));
        if (verbose_) DebugTrace::write("AssetManager: texture " + name);
    }
    // A description whose picture failed was reported with the picture: it is left out quietly.
    std::set<std::string> failedPictures;
    for (const auto& item : items)
        if (item->failed() && item->kind() == LoadKind::EncodedImage) failedPictures.insert(baseName(item->url()));
    for (const auto& item : items) {
        if (item->loaded() && item->kind() == LoadKind::Binary && item->bytes())
            makeAtlas(item->url(), *item->bytes(), failedPictures);
    }
    for (const auto& item : items) {
        if (!item->loaded() || item->kind() != LoadKind::EncodedImage || !item->bytes()) continue;
        const std::string image = baseName(item->url());
        // This pass has to follow makeAtlas(), which fills the map searched here. A picture
        // without an atlas is passed over.
        if (auto atlas = getTextureAtlas(image); atlas && drawnApart(image))
            atlas->drawRegionsApart(platform::media::rowsFrom(item->bytes()));
    }
    loader_->dispose();
    // The loader is released before prepareAll(), which may report 1 before it returns. A progress
    // callback that starts another load then installs a loader this method no longer touches.
    loader_.reset();
    prepareAll(pictures);
}

// Prepares the pictures and the regions of all atlases held, including those of earlier loads, and
// reports 1 when the last piece of work has ended. Without a decoder the pictures count as ended
// at once and the atlases get an empty offload function.
void AssetManager::prepareAll(const std::vector<std::shared_ptr<PreparedPixels>>& pictures) {
    auto* decoder = platform::media::ImageDecoder::current();
    platform::display::TextureAtlas::Offload offload;
    if (decoder) offload = [decoder](std::function<platform::display::TextureAtlas::Completion()> work) { decoder->run(std::move(work)); };
    // Completions carry their round number, so those of an earlier round report nothing once a
    // later one has begun.
    const int round = ++loadRound_;
    const auto started = std::chrono::steady_clock::now();
    // The count starts at 1 for this method itself, which gives it up in the last line. With two
    // pictures and no decoder it goes 1, 2, 1, 2, 1 and reaches 0 only at the end; starting from
    // 0, the first picture would already report completion. With nothing to prepare, the last line
    // reports at once.
    auto pending = std::make_shared<int>(1);
    std::weak_ptr<AssetManager> weak = std::static_pointer_cast<AssetManager>(shared_from_this());
    auto ended = [weak, pending, round, started] {
        if (--*pending > 0) return;
        auto self = weak.lock();
        if (!self || self->loadRound_ != round || !self->onProgress_) return;
        if (self->verbose_) {
            const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started).count();
            DebugTrace::write("AssetManager: pictures prepared in " + std::to_string(ms) + " ms");
        }
        // The callback runs from a local variable, so it can call loadQueue() and replace
        // onProgress_ without destroying the function being executed.
        Progress done = std::move(self->onProgress_);
        done(1.0);
    };
    for (const auto& picture : pictures) {
        ++*pending;
        if (decoder) {
            decoder->prepare(picture, ended);
        } else {
            ended();  // decoded when first drawn
        }
    }
    for (const auto& [name, atlas] : atlases_) {
        ++*pending;
        atlas->prepareRegions(offload, ended);
    }
    ended();
}

// Builds one atlas from its XML description and files it under the name of the picture it
// mentions, not under the name of the XML file. The picture may also come from an earlier load,
// since the texture map is kept between loads.
void AssetManager::makeAtlas(const std::string& url, const std::vector<std::uint8_t>& bytes,
                             const std::set<std::string>& failedPictures) {
    const std::string xml(bytes.begin(), bytes.end());
    const int failure = platform::media::MediaError::DECODE_ERROR;
    try {
        const std::string image = baseName(platform::display::TextureAtlas::imagePathOf(xml));
        auto texture = getTexture(image);
        if (!texture && failedPictures.count(image)) return;
        if (!texture) return fail(IO_ERROR, url, failure, "the atlas picture \"" + image + "\" is missing");
        auto atlas = std::make_shared<platform::display::TextureAtlas>(texture, xml);
        for (const auto& name : atlas->getNames()) {
            const auto region = atlas->getRegion(name);
            // A region may touch the picture's edge but not cross it: in a picture 1024 wide, a
            // right edge of 1024 passes and 1025 is refused.
            if (region && (region->x < 0 || region->y < 0 || region->right() > texture->width() ||
                           region->bottom() > texture->height()))
                return fail(IO_ERROR, url, failure, "the region \"" + name + "\" lies outside its picture");
        }
        // Stored only after every region has passed, so a refused description leaves an earlier
        // atlas of that name in place.
        atlases_[image] = std::move(atlas);
        if (verbose_) DebugTrace::write("AssetManager: atlas " + image);
    } catch (const std::invalid_argument& e) {
        fail(IO_ERROR, url, failure, std::string("malformed atlas description: ") + e.what());
    }
}

std::shared_ptr<platform::display::TextureAtlas> AssetManager::getTextureAtlas(
    const std::string& name) const {
    auto it = atlases_.find(name);
    return it == atlases_.end() ? nullptr : it->second;
}

std::shared_ptr<platform::display::Texture> AssetManager::getTexture(const std::string& name) const {
    auto it = textures_.find(name);
    return it == textures_.end() ? nullptr : it->second;
}

void AssetManager::dispose() {
    if (loader_) loader_->dispose();
    loader_.reset();
    // Preparation still under way may end after this; finding no callback, it reports nothing.
    onProgress_ = nullptr;
    queue_.clear();
    atlases_.clear();
    textures_.clear();
    removeEventListeners();
}

}  // namespace zelvo
