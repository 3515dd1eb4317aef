#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/core/EventDispatcher.h"
#include "platform/display/Texture.h"
#include "platform/display/TextureAtlas.h"
#include "platform/media/BatchLoader.h"

namespace platform::media {
class PreparedPixels;
}

namespace zelvo {

// The asset manager of the display framework as the game uses it: queued files (paths in the
// install directory or URLs) load with a number of parallel transfers; pictures become textures
// under their base name ("small_320.png" -> "small_320"), and each XML atlas description is
// joined with the picture it names into an atlas kept under that picture's base name.
//
// A file that fails (not read, not decoded, a malformed atlas description, a region outside its
// picture) is dispatched as "ioError" (or "securityError" for an address this platform refuses)
// with a record of the failure as data, and the rest load. The load reports its ratio of ended
// files below 1 and reports 1 once, after the atlases are made and their pictures decoded ahead
// of their first draw on the image decoder's threads (without a decoder they are decoded when
// first drawn): a screen or window that draws them never decodes on the loop thread.
class AssetManager : public platform::core::EventDispatcher {
  public:
    static constexpr const char* IO_ERROR = "ioError";
    static constexpr const char* SECURITY_ERROR = "securityError";
    static constexpr const char* TEXTURES_RESTORED = "texturesRestored";

    using Progress = std::function<void(double ratio)>;

    AssetManager(int connections, bool useMipMaps, bool verbose);
    ~AssetManager() override;

    // Queues a file; ".xml" files are atlas descriptions, every other file a picture.
    void enqueue(const std::string& url);
    int numQueuedAssets() const { return static_cast<int>(queue_.size()); }
    // Loads what is queued; `onProgress` hears the ratio, 1 at the end.
    void loadQueue(Progress onProgress);

    std::shared_ptr<platform::display::TextureAtlas> getTextureAtlas(const std::string& name) const;
    std::shared_ptr<platform::display::Texture> getTexture(const std::string& name) const;

    // Stops the load; nothing is heard afterwards. The textures stay with the pictures that
    // draw them.
    void dispose();

    bool useMipMaps() const { return useMipMaps_; }

  private:
    void onLoaded();
    // Has every picture made ahead of its first draw, then reports 1.
    void prepareAll(const std::vector<std::shared_ptr<platform::media::PreparedPixels>>& pictures);
    void fail(const std::string& type, const std::string& url, int errorId, const std::string& text);
    void makeAtlas(const std::string& url, const std::vector<std::uint8_t>& xml,
                   const std::set<std::string>& failedPictures);

    int connections_;
    bool useMipMaps_;
    bool verbose_;
    std::vector<std::string> queue_;
    std::shared_ptr<platform::media::BatchLoader> loader_;
    Progress onProgress_;
    int loadRound_ = 0;  // which load's preparation may report its end
    std::map<std::string, std::shared_ptr<platform::display::Texture>> textures_;
    std::map<std::string, std::shared_ptr<platform::display::TextureAtlas>> atlases_;
};

}  // namespace zelvo
