#include "core/assets/DynamicAssets.h"

#include <algorithm>

#include "platform/media/ImageDecoder.h"
#include "utils/loader/PictureTrace.h"

namespace zelvo {

using platform::media::BatchLoader;
using platform::media::LoadItem;
using platform::media::LoadKind;

namespace {
std::unique_ptr<DynamicAssets>& instance() {
    static std::unique_ptr<DynamicAssets> cache;
    return cache;
}

void removeFirst(std::string& text, const std::string& part) {
    const auto at = text.find(part);
    if (at != std::string::npos) text.erase(at, part.size());
}
}  // namespace

DynamicAssets& DynamicAssets::getInstance() {
    auto& cache = instance();
    if (!cache) cache.reset(new DynamicAssets());
    return *cache;
}

void DynamicAssets::dropInstance() { instance().reset(); }

DynamicAssets::DynamicAssets() : assets_(BatchLoader::create("DynamicAssets", CONNECTIONS, true)) {
    assets_->addEventListener(BatchLoader::COMPLETE, [this] { answerWaiting(); });
}

DynamicAssets::~DynamicAssets() { assets_->dispose(); }

std::string DynamicAssets::getNameByURL(const std::string& url) {
    const auto slash = url.rfind('/');
    std::string name = slash == std::string::npos ? url : url.substr(slash + 1);
    removeFirst(name, ".png");
    removeFirst(name, ".jpg");
    removeFirst(name, ".anb");
    const auto query = name.find('?');
    if (query != std::string::npos) name.erase(query);
    return name;
}

DynamicAssets::RequestId DynamicAssets::getTextureByURL(const std::string& url, Callback callback) {
    const std::string name = getNameByURL(url);
    if (auto file = files_.find(name); file != files_.end() && !textures_.count(name)) {
        const File& f = file->second;
        textures_[name] = Texture::fromSource(f.width, f.height, platform::media::pixelsFrom(f.bytes));
    }
    if (auto it = textures_.find(name); it != textures_.end()) {
        ++references_[name];
        if (callback) callback(it->second);
        return 0;
    }
    const RequestId id = callbacks_.add(name, std::move(callback));
    if (!isQueued(name)) {
        eResources_.push_back(name);
        nextBatch_.push_back({name, url});
    }
    // Every miss moves the start of the batch to LOAD_DELAY after itself.
    loaderTimer_ = platform::core::TimeoutHandle(static_cast<std::int64_t>(LOAD_DELAY * 1000),
                                                 [this] { needLoadResources(); });
    return id;
}

void DynamicAssets::cancel(RequestId id) { callbacks_.cancel(id); }

void DynamicAssets::removeTexture(const std::string& url) {
    const std::string name = getNameByURL(url);
    auto ref = references_.find(name);
    if (ref == references_.end() || ref->second <= 0) return;
    if (--ref->second > 0) return;
    references_.erase(ref);
    if (auto it = textures_.find(name); it != textures_.end()) {
        auto texture = it->second;
        textures_.erase(it);
        texture->dispose();
    }
    // Pictures still waiting for the name keep it queued; otherwise it is forgotten, so that the
    // next request loads it again.
    if (!callbacks_.has(name)) forgetQueued(name);
}

std::shared_ptr<platform::display::Texture> DynamicAssets::getTexture(const std::string& name) const {
    auto it = textures_.find(name);
    return it == textures_.end() ? nullptr : it->second;
}

int DynamicAssets::references(const std::string& name) const {
    auto it = references_.find(name);
    return it == references_.end() ? 0 : it->second;
}

bool DynamicAssets::isQueued(const std::string& name) const {
    return std::find(eResources_.begin(), eResources_.end(), name) != eResources_.end();
}

void DynamicAssets::forgetQueued(const std::string& name) {
    eResources_.erase(std::remove(eResources_.begin(), eResources_.end(), name), eResources_.end());
    nextBatch_.erase(std::remove_if(nextBatch_.begin(), nextBatch_.end(), [&](const Queued& q) { return q.name == name; }),
                     nextBatch_.end());
}

void DynamicAssets::needLoadResources() {
    auto batch = std::move(nextBatch_);
    nextBatch_.clear();
    for (const auto& q : batch) {
        // Kept as the file (checked at the load), decoded when first drawn and gone from the CPU
        // once uploaded: the loader keeps what it loaded as its cache, and a decoded picture there
        // stood beside its texture's own copy.
        auto item = assets_->add(q.url, LoadKind::EncodedImage, q.name);
        std::weak_ptr<LoadItem> weak = item;
        item->addEventListener(LoadItem::COMPLETE, [this, name = q.name, weak] {
            if (auto done = weak.lock()) loaded(name, done);
        });
        // A failed name leaves the list of queued names: the next request for it loads it again.
        item->addEventListener(LoadItem::ERROR, [this, name = q.name, weak] {
            if (auto failed = weak.lock()) tracePictureFailure(*failed);
            forgetQueued(name);
        });
    }
}

void DynamicAssets::loaded(const std::string& name, const std::shared_ptr<LoadItem>& item) {
    const auto& file = item->bytes();
    if (textures_.count(name)) return;
    if (!file || item->imageWidth() <= 0 || item->imageHeight() <= 0) return tracePictureFailure(item->url(), "no picture");
    files_[name] = File{file, item->imageWidth(), item->imageHeight()};
    textures_[name] = Texture::fromSource(item->imageWidth(), item->imageHeight(), platform::media::pixelsFrom(file));
}

void DynamicAssets::answerWaiting() {
    // One callback at a time, looked up afresh: a callback may ask again, cancel another waiting
    // request or dispose its picture, and what it cancelled must not run.
    for (bool answered = true; answered;) {
        answered = false;
        for (const auto& name : callbacks_.keys()) {
            while (auto texture = getTexture(name)) {
                auto fn = callbacks_.takeFirst(name);
                if (!fn) break;
                ++references_[name];
                answered = true;
                if (*fn) (*fn)(texture);
            }
        }
    }
}

}  // namespace zelvo
