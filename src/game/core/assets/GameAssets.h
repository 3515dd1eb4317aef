#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/assets/AssetManager.h"
#include "platform/core/EventDispatcher.h"
#include "platform/display/Image.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Rectangle.h"
#include "platform/display/Scale9Image.h"
#include "platform/display/Texture.h"
#include "platform/display/TextureAtlas.h"
#include "platform/media/Audio.h"

namespace zelvo {

// The keeper of the packaged texture atlases: it loads the fourteen atlases at start-up,
// reports the progress that moves the preloader bar, announces once when every file is in, and
// then cuts textures, images, nine-slice images and clips from them by atlas file name and
// frame name. Textures belong to it for the run; every display object it returns is new and
// belongs to the caller.
class GameAssets : public platform::core::EventDispatcher {
  public:
    // "progress" carries a Progress (the load ratio, from 0 up to but not including 1, of 1).
    static constexpr const char* PROGRESS = "progress";
    // Once, when the load is complete.
    static constexpr const char* INITIALIZED = "game_assets_initialized";

    struct Progress {
        double bytesLoaded = 0;
        double bytesTotal = 1;
    };
    // The answer of LoadAdditionalAsset: progress 1 and no error when the atlases are there.
    struct AdditionalAssets {
        double progress = 0;
        std::optional<int> error;
    };

    // Only getInstance makes one: the enforcer is private to GameAssets.cpp, and a construction
    // without it fails with "GameAssets is a singleton class, use getInstance() instead".
    class SingletonEnforcer;
    explicit GameAssets(const SingletonEnforcer* enforcer);
    ~GameAssets() override;

    static GameAssets& getInstance();
    // Drops the single instance, so that the next getInstance starts afresh (for tests).
    static void dropInstance();

    // The install directory the atlases are read from ("resources/" below it on Android).
    static const std::string& applicationDirectory();
    static void applicationDirectory(std::string path);

    // Creates the asset manager and starts the start-up load.
    void initialize();
    // Drops the asset manager with everything it loaded and starts the start-up load again;
    // "game_assets_initialized" comes again at its end.
    void reinit();
    // Loads the named files of the install directory's music folder (LoadSounds) and keeps
    // their sounds under the names; `onProgress` hears the ratio of ended files after each, 1
    // at the end (at once for no names). A file that fails is skipped.
    void LoadSounds(const std::vector<std::string>& values, std::function<void(double ratio)> onProgress);
    // A sound kept by LoadSounds, or nullptr.
    std::shared_ptr<platform::media::Sound> getSound(const std::string& name) const;

    std::shared_ptr<platform::display::Texture> getTextureFromAtlas(const std::string& atlas,
                                                                    const std::string& texture) const;
    std::shared_ptr<platform::display::Image> getImageFromAtlas(const std::string& atlas,
                                                                const std::string& texture) const;
    std::shared_ptr<platform::display::Scale9Image> getScale9ImageFromAtlas(
        const std::string& atlas, const std::string& texture,
        const platform::display::Rectangle& scale_rect) const;
    // A clip of every frame whose name begins with the prefix, in name order, at 20 frames per
    // second. Throws std::runtime_error when the atlas or such frames are missing.
    std::shared_ptr<platform::display::MovieClip> getMovieClipFromAtlas(const std::string& atlas,
                                                                        const std::string& textures) const;
    std::shared_ptr<platform::display::TextureAtlas> getAtlas(const std::string& atlas) const;
    std::shared_ptr<platform::display::Image> getImageSmall(const std::string& name) const;
    std::shared_ptr<platform::display::Image> getImageLabel(const std::string& name) const;

    const std::shared_ptr<AssetManager>& assets() const { return mAssets; }

    // Answers once the named atlases are available: at once when the start-up load is over,
    // else when it ends.
    void LoadAdditionalAsset(const std::vector<std::string>& values,
                             std::function<void(const AdditionalAssets&)> callback);

  private:
    void onAssetsError(platform::core::Event& event);
    void onLoadProgress(double ratio);
    AdditionalAssets availability(const std::vector<std::string>& names) const;

    std::shared_ptr<AssetManager> mAssets;
    bool _additionalResourcesLoaded = false;
    bool loaded_ = false;
    std::map<std::string, std::shared_ptr<platform::media::Sound>> sounds_;
    std::vector<std::pair<std::vector<std::string>, std::function<void(const AdditionalAssets&)>>> waiting_;
};

}  // namespace zelvo
