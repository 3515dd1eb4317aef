#pragma once

#include <memory>
#include <string>

#include "platform/core/EventDispatcher.h"

namespace zelvo {

class EmbdedSounds;
class MainTextureUI;
class SoundController;

// The main application object, reached from everywhere through `zelvo()`. Here: the device class,
// the sound service, the loading bar and the hand-over from the sound service to the asset
// loading; the start-up sequence grows around them.
class Zelvo {
  public:
    static constexpr const char* IPHONE = "iphone";
    static constexpr const char* IPAD = "ipad";
    static constexpr const char* ANDROID = "android";

    Zelvo();
    virtual ~Zelvo();
    Zelvo(const Zelvo&) = delete;
    Zelvo& operator=(const Zelvo&) = delete;

    // The application object (the one made last and still alive), or nullptr.
    static Zelvo* zelvo();
    // "ipad", "iphone" or "android", from the device's operating-system description.
    static std::string DEVICE();

    // The device class: "iphone", "ipad" or "android" (set once when the display starts).
    const std::string& platform() const { return platform_; }
    void platform(std::string value) { platform_ = std::move(value); }

    const std::shared_ptr<EmbdedSounds>& embdedSound() const { return embdedSound_; }
    SoundController* sound() const { return sound_.get(); }

    // The preloader's bar: a percent below the highest so far is ignored, fractions are cut.
    void updateBar(double percent, const std::string& text = "");
    int barPercent() const { return barPercent_; }
    const std::string& barText() const { return barText_; }

    // The start-up step after the preloader's ticks: the sound service and the texture registry,
    // then the built-in sounds.
    void startLoadSounds();
    // Called by the sound service once its sounds are bound: listens to the atlas load and
    // starts the background music (silent until the switches are written).
    void startLoadAssets();

  private:
    void onProgressLoadAssets(platform::core::Event& event);
    void onAssetsLoaded();

    std::string platform_ = ANDROID;
    std::shared_ptr<EmbdedSounds> embdedSound_;
    std::unique_ptr<MainTextureUI> textures_;
    std::unique_ptr<SoundController> sound_;
    platform::core::ListenerId progressListener_ = 0;
    platform::core::ListenerId loadedListener_ = 0;
    int barPercent_ = 0;
    std::string barText_;
    Zelvo* previous_ = nullptr;
};

}  // namespace zelvo
