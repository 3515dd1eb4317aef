#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/display/Texture.h"
#include "platform/display/TextureAtlas.h"
#include "platform/media/BatchLoader.h"
#include "platform/media/Bitmap.h"

namespace zelvo {

// Textures and XML documents fetched by path under the image server's base address (or by full
// URL), with caches shared for the run: a cached path is answered at once, inside the call.
// An instance serves one request; the caller keeps it while it waits and `cancel`s it when it
// goes away, so no answer reaches a freed caller. A failed load writes a debug trace line, calls
// nothing and caches nothing: the next request for the path loads it again.
class LoaderForTest : public std::enable_shared_from_this<LoaderForTest> {
public:
    using Texture = platform::display::Texture;
    using TextureReturner = std::function<void(const std::shared_ptr<Texture>& texture)>;
    using XmlReturner = std::function<void(const std::shared_ptr<const std::string>& xml)>;
    using Bitmap = platform::media::Bitmap;
    using BitmapReturner = std::function<void(const std::shared_ptr<const Bitmap>& bitmap)>;
    using TextureMap = std::map<std::string, std::shared_ptr<Texture>>;
    using XmlMap = std::map<std::string, std::shared_ptr<const std::string>>;
    using AtlasMap = std::map<std::string, std::shared_ptr<platform::display::TextureAtlas>>;
    using BitmapMap = std::map<std::string, std::shared_ptr<const Bitmap>>;

    static constexpr int CONNECTIONS = 10;

    // `server` "" means the path is a full URL; any other value (the default "empty" included)
    // puts it under the image server's base address.
    void loadTexture(const std::string& file_path, TextureReturner returner = nullptr,
                     const std::string& server = "empty");
    // The decoded picture of a path, as loadTexture finds it, cached apart from the textures.
    void loadBitmap(const std::string& file_path, BitmapReturner returner = nullptr,
                    const std::string& server = "empty");
    // An XML document under the image server's base address.
    void loadXML(const std::string& file_path, XmlReturner returner = nullptr);
    // The request's answer will call nothing.
    void cancel();

    const std::string& filePath() const { return mFilePath; }

    // The atlas cached under the name, or a new one of the texture and XML, cached under it.
    static std::shared_ptr<platform::display::TextureAtlas> createTextureAtlas(const std::string& name,
                                                                             std::shared_ptr<Texture> mTexture,
                                                                             const std::string& mXML);

    // The texture loaded for a path, or nullptr.
    static std::shared_ptr<Texture> getTextureByPath(const std::string& path);

    static TextureMap& sLoadedTexture();
    static BitmapMap& sLoadedBitmap();
    static XmlMap& sLoadedXML();
    static AtlasMap& atlasContaner();
    // Forgets the caches and ends the transfers (tests start each case from empty caches).
    static void dropCaches();

private:
    static std::string addressOf(const std::string& path, const std::string& server);
    static platform::media::BatchLoader& queue();
    // A picture by path, answered from `cache()` or loaded, made into what is cached by `make`,
    // cached and handed to the returner kept in `slot`.
    template <class Value>
    void loadPicture(const std::string& file_path, const std::string& server,
                     std::function<void(const std::shared_ptr<Value>&)> LoaderForTest::*slot,
                     std::function<void(const std::shared_ptr<Value>&)> returner,
                     std::map<std::string, std::shared_ptr<Value>>& (*cache)(),
                     std::shared_ptr<Value> (*make)(const Bitmap& bitmap));

    std::string mFilePath;
    TextureReturner fReturner = [](const std::shared_ptr<Texture>&) {};
    XmlReturner xReturner = [](const std::shared_ptr<const std::string>&) {};
    BitmapReturner bReturner = [](const std::shared_ptr<const Bitmap>&) {};
};

}  // namespace zelvo
