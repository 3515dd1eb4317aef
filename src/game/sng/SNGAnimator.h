#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Runtime.h"
#include "platform/display/Texture.h"
#include "platform/media/Bitmap.h"
#include "sng/SNGObject.h"

namespace zelvo {

// Composes the full pictures of a decoded SNG animation and makes a texture of each.
//
// The canvas is (width + xOffset) x (height + yOffset) pixels, transparent, with the base picture
// drawn at (0, 0). Frame f copies record f - 1 into the canvas at (xOffset, yOffset), all four
// channels without blending, cut at the canvas; the canvas is never reset, so a record smaller
// than the region leaves the rest as the frames before it left it, and a frame without a record
// shows the canvas as it stands. Each frame is composed once and kept.
//
// The animator owns its frame textures and frame pictures: `dispose()` (and its destruction)
// frees them.
class SNGAnimator {
public:
    static constexpr const char* DEFAULT_STATE = "all";

    struct StateInfo {
        int startFrame = 0;
        int endFrame = 0;
    };

    explicit SNGAnimator(std::shared_ptr<const SNGObject> object);
    ~SNGAnimator();
    SNGAnimator(const SNGAnimator&) = delete;
    SNGAnimator& operator=(const SNGAnimator&) = delete;

    // Frees the textures held and makes one per frame, frames 1 to totalFrames in order.
    void updateTextures();
    const std::vector<std::shared_ptr<platform::display::Texture>>& textures() const { return _textures; }
    // The full picture of a frame (1 to totalFrames; others give the canvas as it stands).
    const platform::media::Bitmap& GetFrameBitmap(int frame = 1);

    int totalFrames() const { return int(_ambObject->totalFrames); }
    int defaultFps() const { return int(_ambObject->defaultFps); }
    int currentFrame() const { return _currentFrame; }
    // Reads 0 whatever is written.
    int frameRate() const { return 0; }
    void frameRate(int) {}
    // The changing region's size (not the canvas's).
    double width() const { return _ambObject->width; }
    double height() const { return _ambObject->height; }
    const platform::media::Bitmap& canvas() const { return _sourceBitmap; }

    // Frame-by-frame playback of a named range at defaultFps on the runtime's clock, looping
    // within the range.
    void play();
    void stop();
    void playState(const std::string& name);
    // The range of a name; {0, 0} for a name not recorded.
    StateInfo getStateInfo(const std::string& name) const;
    // Records a range when 0 < startFrame < totalFrames and 0 < endFrame <= totalFrames.
    bool addState(const std::string& name, int startFrame, int endFrame);
    const std::string& currentState() const { return _currentState; }
    bool playing() const { return playing_; }

    void dispose();

private:
    void compose(int frame);
    void scheduleStep();

    std::shared_ptr<const SNGObject> _ambObject;
    platform::media::Bitmap _sourceBitmap;
    std::map<int, platform::media::Bitmap> _cached;
    std::vector<std::shared_ptr<platform::display::Texture>> _textures;
    std::map<std::string, StateInfo> _states;
    std::string _currentState = DEFAULT_STATE;
    int _currentFrame = 1;
    bool playing_ = false;
    platform::core::TimeoutHandle step_;
};

}  // namespace zelvo
