#pragma once

#include <functional>
#include <memory>

#include "gameViews/animationEffects/SimpleEffectModel.h"
#include "platform/core/EventDispatcher.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/Point.h"

namespace zelvo {

// A star's life: born at a random place left of and below its point with a random size, it
// shrinks by 2 pixels each display frame and removes itself once narrower than 5 pixels (so it
// lives at most 25 frames).
class ZelvoStarEffectModel : public SimpleEffectModel {
public:
    static constexpr double MAX_SHIFT = 50;
    static constexpr double MAX_SIZE = 54;
    static constexpr double SHRINK_PER_FRAME = 2;
    static constexpr double MIN_SIZE = 5;
    // A uniform draw in [0, 1).
    using Random = std::function<double()>;

    void initClass(std::shared_ptr<platform::display::DisplayObject> view, const platform::display::Point& point,
                   std::function<void()> removed);
    // The picture is there: the star takes its place and size and starts shrinking.
    void created();
    double size() const { return size_; }
    void dispose();
    ~ZelvoStarEffectModel() override { dispose(); }

    // The draws of the stars made from now on (none: a shared engine); for tests. Returns the
    // previous one.
    static Random random(Random source);

private:
    void frame();

    std::shared_ptr<platform::display::DisplayObject> view_;
    platform::display::Point point_;
    std::function<void()> removed_;
    platform::core::ListenerId frameListener_ = 0;
    double size_ = 0;
};

}  // namespace zelvo
