#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/display/MovieClip.h"
#include "platform/display/Rectangle.h"
#include "platform/display/Sprite.h"
#include "platform/display/TouchEvent.h"
#include "utils/helpers/animations/ScaleByCenter.h"
#include "utils/loader/BatchLoaderWrapper.h"

namespace zelvo {

class IAmulet;
class SNGAnimator;
class SNGDecoder;
struct SNGObject;
class TouchImage;

// One amulet in one of three sizes, placed by its centre: its still picture (through the texture
// cache) or, for an animated amulet, its SNG animation looping on the main juggler. Hover plays a
// sound and grows it about its centre; a tap plays the press sound and calls `touchCallback`, or
// opens the amulet store at that amulet (the leaderboard for the good-points amulet).
class Amulet : public platform::display::Sprite {
public:
    using TouchCallback = std::function<void(const std::shared_ptr<IAmulet>& amulet)>;

    static constexpr const char* SIZE_SMALL = "small";
    static constexpr const char* SIZE_MIDDLE = "middle";
    static constexpr const char* SIZE_BIG = "big";
    static constexpr const char* PRESS_SOUND = "generic_btn_03_press";

    Amulet();
    ~Amulet() override;

    // Builds the still picture or starts loading the animation; set the size and the other
    // settings first. Nothing for null.
    void init(const std::shared_ptr<IAmulet>& amulet);

    const std::string& size() const { return _size; }
    // Read by `init` only: a size set afterwards changes nothing.
    void size(std::string value) { _size = std::move(value); }
    const TouchCallback& touchCallback() const { return _touchCallback; }
    void touchCallback(TouchCallback f) { _touchCallback = std::move(f); }
    bool useRollOverAnimation() const { return _useRollOverAnimation; }
    void useRollOverAnimation(bool v) { _useRollOverAnimation = v; }
    bool useRollOverSound() const { return _useRollOverSound; }
    void useRollOverSound(bool v) { _useRollOverSound = v; }
    const std::string& soundOnRollOver() const { return _soundOnRollOver; }
    void soundOnRollOver(std::string v) { _soundOnRollOver = std::move(v); }
    // Kept for the callers; neither changes what the picture does.
    const std::string& soundOnRollTouch() const { return _soundOnRollTouch; }
    void soundOnRollTouch(std::string v) { _soundOnRollTouch = std::move(v); }
    const platform::display::Rectangle& customRect() const { return _customRect; }
    void customRect(const platform::display::Rectangle& r) { _customRect = r; }

    const std::shared_ptr<IAmulet>& amulet() const { return _amulet; }
    // The box of a size: 28, 38 or 78 pixels square; 0 for any other size.
    static int boxSide(const std::string& size);
    // What is shown: the still picture, the clip, or neither.
    const std::shared_ptr<TouchImage>& imageAmulet() const { return _imageAmulet; }
    const std::shared_ptr<platform::display::MovieClip>& clip() const { return _clip; }
    bool rolledOver() const { return _onRollovered; }

    // Opens the amulet store at the amulet (the variant of the default tap that always does).
    void onAmuletClickHandler();

    void dispose() override;

private:
    void buildImage(const std::string& link);
    void loadAnimation(const std::string& link);
    void onAnimationBytes(const std::shared_ptr<platform::media::LoadItem>& load);
    void showClip(const std::shared_ptr<SNGObject>& object);
    void place(platform::display::DisplayObject& picture);
    void onTouch(platform::display::TouchEvent& event);
    void defaultAction();
    platform::display::DisplayObject* picture() const;

    std::shared_ptr<IAmulet> _amulet;
    std::string _size = SIZE_SMALL;
    std::shared_ptr<TouchImage> _imageAmulet;
    std::shared_ptr<platform::display::MovieClip> _clip;
    std::unique_ptr<SNGAnimator> _animator;
    std::unique_ptr<SNGDecoder> _decoder;
    ScaleByCenter _scaleByCenterHelper;
    bool _useRollOverAnimation = true;
    bool _useRollOverSound = true;
    std::string _soundOnRollOver = "generic_btn_08_over";
    std::string _soundOnRollTouch = PRESS_SOUND;
    platform::display::Rectangle _customRect;
    TouchCallback _touchCallback;
    bool _onRollovered = false;
    bool _initialised = false;
    BatchLoaderWrapper::RequestId _load = 0;
    platform::core::ListenerId touchListener_ = 0;
};

}  // namespace zelvo
