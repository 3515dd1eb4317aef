#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/Timer.h"
#include "platform/display/Director.h"
#include "platform/display/Sprite.h"
#include "platform/display/Texture.h"
#include "utils/preloader/PreloaderAnimation.h"

namespace zelvo {

// The first thing the client shows, and the base of the application object `Zelvo`: a tiled
// background and the preloader animation with its bar and info text, on the native display
// layer (the top layer of the stage, over the GPU root that comes later). Every start-up step
// moves the bar through `updateBar`, which never moves it back. It counts the first second of
// start-up and then hands over to `startLoadSounds`.
class Preloader : public platform::display::Sprite {
public:
    static constexpr double NATIVE_FRAME_RATE = 24;
    static constexpr int TILE_SIZE = 96;

    explicit Preloader(platform::display::Director& director);
    ~Preloader() override;

    // Shows a percent and an info text ("<percent> loaded" when the text is ""). A percent
    // below the highest shown so far changes nothing, not even the text.
    void updateBar(std::uint32_t percent, const std::string& text = "");

    std::uint32_t totalLoadedPercent() const { return totalLoadedPercent_; }
    const std::string& infoText() const { return infoText_; }
    const std::shared_ptr<platform::display::Sprite>& mBack() const { return mBack_; }
    const std::shared_ptr<PreloaderAnimation>& mBackMovie() const { return mBackMovie_; }

protected:
    // Builds the display and starts following the application file's loading. The object must
    // be on the stage (a child of it) and held by a shared_ptr.
    void construct();
    // Starts the one-second count: ten ticks of 100 ms move the bar to 1 .. 10.
    void loadSrc();
    // Ends the count and calls `startLoadSounds`.
    void loadAssets();
    virtual void startLoadSounds() {}
    // Covers the native stage with the background tiles and centres the animation.
    void layout();

    platform::display::Director& director() { return director_; }

private:
    void onLoadingProgress();
    void onLoadingComplete();

    platform::display::Director& director_;
    std::shared_ptr<platform::display::Sprite> mBack_;
    std::shared_ptr<PreloaderAnimation> mBackMovie_;
    std::shared_ptr<platform::display::Texture> _back;
    std::uint32_t totalLoadedPercent_ = 0;
    std::string infoText_;
    std::shared_ptr<platform::core::Timer> t;
    platform::core::ListenerId resizeListener_ = 0;
    platform::core::TimeoutHandle loading_;
};

}  // namespace zelvo
