#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/display/DisplayObject.h"
#include "platform/display/Point.h"

namespace zelvo {

// Scales a display object while its middle stays on a kept point: the object's x and y when the
// helper is made or its object is set. Tweens run on the main juggler, `frames` display frames
// long; a new tween of the object replaces the one running.
class ScaleByCenter {
public:
    using Next = std::function<void()>;

    explicit ScaleByCenter(std::shared_ptr<platform::display::DisplayObject> object = nullptr);
    ~ScaleByCenter();
    ScaleByCenter(const ScaleByCenter&) = delete;
    ScaleByCenter& operator=(const ScaleByCenter&) = delete;

    // Tweens the scale to `scaleFactor` (and the alpha to `animateAlpha` when that is above -1),
    // then calls `next`.
    void animateTo(Next next = nullptr, double animateAlpha = -1);
    // Tweens the scale back to 1, then calls `next`.
    void animateFrom(Next next = nullptr);
    // Stops every tween of the object.
    void reset();
    // Stops them and drops the object.
    void dispose();

    double scaleFactor() const { return scaleFactor_; }
    void scaleFactor(double v) { scaleFactor_ = v; }
    int frames() const { return frames_; }
    void frames(int v) { frames_ = v; }
    // A transition name of the tweening engine; "" is the engine's default.
    const std::string& ease() const { return ease_; }
    void ease(std::string v) { ease_ = std::move(v); }
    std::shared_ptr<platform::display::DisplayObject> object() const { return object_.lock(); }
    // Takes the new object's position as the kept point.
    void object(std::shared_ptr<platform::display::DisplayObject> value);
    const platform::display::Point& point() const { return point_; }

private:
    void tweenTo(double scale, double alpha, Next next);

    std::weak_ptr<platform::display::DisplayObject> object_;
    platform::display::Point point_;
    double scaleFactor_ = 1.1;
    int frames_ = 3;
    std::string ease_;
};

}  // namespace zelvo
