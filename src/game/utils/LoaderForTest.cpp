/*
 * Answers requests for textures, bitmaps and XML from run-wide maps, or loads them through one
 * shared queue. A request stores its returner in the slot for its kind and looks the path up; on a
 * miss it adds a load item whose completion listener keeps the request alive. Completion converts
 * the data, caches it, resets the slots and then calls the returner.
 */
#include "utils/LoaderForTest.h"

#include <pugixml.hpp>

#include "utils/DebugTrace.h"
#include "utils/globals/ShowLoadPath.h"

namespace zelvo {

using platform::media::BatchLoader;
using platform::media::LoadItem;
using platform::media::LoadKind;

namespace {
// Null until queue() first runs and again after dropCaches(); the reference lets both change the
// one shared pointer.
std::shared_ptr<BatchLoader>& sharedQueue() {
    static std::shared_ptr<BatchLoader> q;
    return q;
}

void traceFailure(const std::shared_ptr<LoadItem>& item) {
    DebugTrace::write("LoaderForTest: cannot load " + item->url() + (item->error() ? ": " + item->error()->text : ""));
}
}  // namespace

LoaderForTest::TextureMap& LoaderForTest::sLoadedTexture() {
    static TextureMap map;
    return map;
}
LoaderForTest::XmlMap& LoaderForTest::sLoadedXML() {
    static XmlMap map;
    return map;
}
LoaderForTest::BitmapMap& LoaderForTest::sLoadedBitmap() {
    static BitmapMap map;
    return map;
}
LoaderForTest::AtlasMap& LoaderForTest::atlasContaner() {
    static AtlasMap map;
    return map;
}

// Only the maps' own references go, so a texture or atlas still held elsewhere stays valid. The
// next queue() call makes a new loader.
void LoaderForTest::dropCaches() {
    sLoadedTexture().clear();
    sLoadedXML().clear();
    sLoadedBitmap().clear();
    atlasContaner().clear();
    if (auto& q = sharedQueue()) q->dispose();
    sharedQueue().reset();
}

BatchLoader& LoaderForTest::queue() {
    auto& q = sharedQueue();
    if (!q) q = BatchLoader::create("LoaderForTest", CONNECTIONS, true);
    return *q;
}

// With the default server "empty", "a/b.png" becomes SRC_PATH + "a/b.png"; with "" it is used
// unchanged.
std::string LoaderForTest::addressOf(const std::string& path, const std::string& server) {
    return server.empty() ? path : ShowLoadPath::SRC_PATH + path;
}

// The slots get functions that do nothing, not null ones, because calling an empty std::function
// throws. A load under way is not stopped: it still fills the cache.
void LoaderForTest::cancel() {
    fReturner = [](const std::shared_ptr<Texture>&) {};
    xReturner = [](const std::shared_ptr<const std::string>&) {};
    bReturner = [](const std::shared_ptr<const Bitmap>&) {};
}

std::shared_ptr<LoaderForTest::Texture> LoaderForTest::getTextureByPath(const std::string& path) {
    auto it = sLoadedTexture().find(path);
    return it == sLoadedTexture().end() ? nullptr : it->second;
}

template <class Value>
void LoaderForTest::loadPicture(const std::string& file_path, const std::string& server,
                                std::function<void(const std::shared_ptr<Value>&)> LoaderForTest::*slot,
                                std::function<void(const std::shared_ptr<Value>&)> returner,
                                std::map<std::string, std::shared_ptr<Value>>& (*cache)(),
                                std::shared_ptr<Value> (*make)(const Bitmap& bitmap)) {
    // Without a returner the call works as a preload: the result is cached and nobody is told.
    this->*slot = returner ? std::move(returner) : [](const std::shared_ptr<Value>&) {};
    mFilePath = file_path;
    if (auto it = cache().find(file_path); it != cache().end()) {
        // The returner is moved out before cancel(), which overwrites the slots, and called last,
        // so it may start a new request on this object without having its slot wiped.
        auto answer = std::move(this->*slot);
        cancel();
        answer(it->second);
        return;
    }
    const std::string address = addressOf(file_path, server);
    // Reached with an empty path and server "": nothing is queued and the returner is not called.
    if (address.empty()) return;
    auto item = queue().add(address, LoadKind::Image);
    // A listener holding its own item by shared pointer would form a cycle and keep the item from
    // being freed.
    std::weak_ptr<LoadItem> weak = item;
    // The load holds this request until it ends; `cancel` silences it.
    item->addEventListener(LoadItem::COMPLETE, [self = shared_from_this(), weak, slot, cache, make] {
        auto load = weak.lock();
        // A load that ends without pixels caches nothing and calls nothing, as a failed one does.
        if (!load || !load->bitmap() || load->bitmap()->empty()) return;
        auto value = make(*load->bitmap());
        // The key is the path as requested, not the full address. It is read when the load ends,
        // which relies on one request per instance.
        cache()[self->mFilePath] = value;
        auto answer = std::move((*self).*slot);
        self->cancel();
        answer(value);
    });
    item->addEventListener(LoadItem::ERROR, [weak] {
        if (auto load = weak.lock()) traceFailure(load);
    });
}

void LoaderForTest::loadTexture(const std::string& file_path, TextureReturner returner, const std::string& server) {
    loadPicture<Texture>(file_path, server, &LoaderForTest::fReturner, std::move(returner), &sLoadedTexture,
                         [](const Bitmap& b) { return Texture::fromPixels(b.width, b.height, b.pixels); });
}

void LoaderForTest::loadBitmap(const std::string& file_path, BitmapReturner returner, const std::string& server) {
    // The pixels are copied, so the cached bitmap does not depend on the load item's lifetime.
    loadPicture<const Bitmap>(file_path, server, &LoaderForTest::bReturner, std::move(returner), &sLoadedBitmap,
                              [](const Bitmap& b) { return std::make_shared<const Bitmap>(b); });
}

void LoaderForTest::loadXML(const std::string& file_path, XmlReturner returner) {
    xReturner = returner ? std::move(returner) : [](const std::shared_ptr<const std::string>&) {};
    mFilePath = file_path;
    if (auto it = sLoadedXML().find(file_path); it != sLoadedXML().end()) {
        auto answer = std::move(xReturner);
        cancel();
        answer(it->second);
        return;
    }
    auto item = queue().add(ShowLoadPath::SRC_PATH + file_path, LoadKind::Binary);
    std::weak_ptr<LoadItem> weak = item;
    item->addEventListener(LoadItem::COMPLETE, [self = shared_from_this(), weak] {
        auto load = weak.lock();
        if (!load || !load->bytes()) return;
        // The parse below only checks that the text is well formed; the cache and the returner get
        // the raw text, and the parsed document is dropped.
        auto text = std::make_shared<const std::string>(load->bytes()->begin(), load->bytes()->end());
        pugi::xml_document doc;
        if (!doc.load_buffer(text->data(), text->size())) {
            DebugTrace::write("LoaderForTest: not XML: " + load->url());
            return;
        }
        sLoadedXML()[self->mFilePath] = text;
        auto answer = std::move(self->xReturner);
        self->cancel();
        answer(text);
    });
    item->addEventListener(LoadItem::ERROR, [weak] {
        if (auto load = weak.lock()) traceFailure(load);
    });
}

std::shared_ptr<platform::display::TextureAtlas> LoaderForTest::createTextureAtlas(const std::string& name,
                                                                                 std::shared_ptr<Texture> mTexture,
                                                                                 const std::string& mXML) {
    auto& atlases = atlasContaner();
    // The name alone decides: a second call with the same name returns the first atlas and ignores
    // the texture and XML passed with it.
    if (auto it = atlases.find(name); it != atlases.end()) return it->second;
    auto atlas = std::make_shared<platform::display::TextureAtlas>(std::move(mTexture), mXML);
    atlases[name] = atlas;
    return atlas;
}

}  // namespace zelvo
