#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "utils/baseComponents/TouchedSprite/TouchedSprite.h"
#include "utils/loader/BatchLoaderWrapper.h"

namespace platform::display {
class MovieClip;
}

namespace zelvo {

class ExternalResourceImage;
class SNGAnimator;

// An amulet offer's picture: the still picture of its full address, or, with an animation
// address, the SNG animation played in a loop at the file's frame rate. A tap, when clickable,
// opens the amulet store at that amulet ({"clickAmuletId": id}).
//
// Decoded animations are kept for the run in `GlobalLibrary::loadedTextures()` by address, each
// as a std::shared_ptr<SNGAnimator>: a picture finding its address there plays that animator at
// once; otherwise it loads and decodes the file and enters its animator (replacing an entry that
// another picture made meanwhile). Every picture keeps its own reference to the animator it
// plays, so a replaced entry frees no frame a picture still shows. A file that fails to load or
// decode leaves the picture empty.
class StoreAmuletImg : public TouchedSprite {
public:
    StoreAmuletImg(const std::string& iconPath, std::int32_t id, bool clickable = true,
                   const std::string& animationPath = "");

    std::int32_t id() const { return id_; }
    bool isClickable() const { return clickable_; }
    const std::string& animationUrl() const { return animationUrl_; }
    // The still picture (none for an animation).
    const std::shared_ptr<ExternalResourceImage>& picture() const { return picture_; }
    // The animation once it plays (none before, and for a still picture).
    const std::shared_ptr<platform::display::MovieClip>& clip() const { return clip_; }
    const std::shared_ptr<SNGAnimator>& animator() const { return animator_; }
    // Whether the animation file is still loading.
    bool loading() const { return load_ != 0; }

    // Scale the still picture to that size; nothing for an animation.
    void currentWidth(double value);
    void currentHeight(double value);

    // The animator the library holds for an address, or none.
    static std::shared_ptr<SNGAnimator> libraryAnimator(const std::string& animationUrl);

    void click() override;
    void dispose() override;

    ~StoreAmuletImg() override;

private:
    void loadAnimation();
    void onAnimationBytes(const std::shared_ptr<platform::media::LoadItem>& load);
    void showAnimation(const std::shared_ptr<SNGAnimator>& animator);

    std::int32_t id_;
    bool clickable_;
    std::string animationUrl_;
    std::shared_ptr<ExternalResourceImage> picture_;
    std::shared_ptr<SNGAnimator> animator_;
    std::shared_ptr<platform::display::MovieClip> clip_;
    // The animation file's load while it runs; it is never cancelled (see above).
    BatchLoaderWrapper::RequestId load_ = 0;
    // What the load's callbacks reach the picture through; cut when the picture goes.
    struct Link {
        StoreAmuletImg* picture;
    };
    std::shared_ptr<Link> link_;
};

}  // namespace zelvo
