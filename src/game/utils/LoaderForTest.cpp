#include "utils/LoaderForTest.h"

#include <pugixml.hpp>

#include "utils/DebugTrace.h"
#include "utils/globals/ShowLoadPath.h"

namespace zelvo {

using platform::media::BatchLoader;
using platform::media::LoadItem;
using platform::media::LoadKind;

namespace {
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
LoaderForTest::AtlasMap& LoaderForTest::atlasContaner() {
    static AtlasMap map;
    return map;
}

void LoaderForTest::dropCaches() {
    sLoadedTexture().clear();
    sLoadedXML().clear();
    atlasContaner().clear();
    if (auto& q = sharedQueue()) q->dispose();
    sharedQueue().reset();
}

BatchLoader& LoaderForTest::queue() {
    auto& q = sharedQueue();
    if (!q) q = BatchLoader::create("LoaderForTest", CONNECTIONS, true);
    return *q;
}

std::string LoaderForTest::addressOf(const std::string& path, const std::string& server) {
    return server.empty() ? path : ShowLoadPath::SRC_PATH + path;
}

void LoaderForTest::cancel() {
    fReturner = [](const std::shared_ptr<Texture>&) {};
    xReturner = [](const std::shared_ptr<const std::string>&) {};
}

void LoaderForTest::loadTexture(const std::string& file_path, TextureReturner returner, const std::string& server) {
    fReturner = returner ? std::move(returner) : [](const std::shared_ptr<Texture>&) {};
    mFilePath = file_path;
    if (auto it = sLoadedTexture().find(file_path); it != sLoadedTexture().end()) {
        auto answer = std::move(fReturner);
        cancel();
        answer(it->second);
        return;
    }
    const std::string address = addressOf(file_path, server);
    if (address.empty()) return;
    auto item = queue().add(address, LoadKind::Image);
    std::weak_ptr<LoadItem> weak = item;
    // The load holds this request until it ends; `cancel` silences it.
    item->addEventListener(LoadItem::COMPLETE, [self = shared_from_this(), weak] {
        auto load = weak.lock();
        if (!load || !load->bitmap() || load->bitmap()->empty()) return;
        const auto& b = *load->bitmap();
        auto texture = Texture::fromPixels(b.width, b.height, b.pixels);
        sLoadedTexture()[self->mFilePath] = texture;
        auto answer = std::move(self->fReturner);
        self->cancel();
        answer(texture);
    });
    item->addEventListener(LoadItem::ERROR, [weak] {
        if (auto load = weak.lock()) traceFailure(load);
    });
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
    if (auto it = atlases.find(name); it != atlases.end()) return it->second;
    auto atlas = std::make_shared<platform::display::TextureAtlas>(std::move(mTexture), mXML);
    atlases[name] = atlas;
    return atlas;
}

}  // namespace zelvo
