#pragma once

#include <functional>
#include <memory>

#include "gameViews/animationEffects/SimpleEffectModel.h"
#include "gameViews/animationEffects/StartAndEnd.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/Tween.h"

namespace zelvo {

// The motion that both kinds of flying point share: once the picture is made and the path given
// (whichever comes second), a tween with a cubic ease-out moves the point along the quadratic
// Bezier curve from the start, pulled toward the path's control point, to the end; the eased
// progress is the curve's own parameter. The view stays invisible until the first update. What
// each update and the arrival do is the kind's own.
class FlightEffectModel : public SimpleEffectModel {
public:
    void initClass(std::shared_ptr<platform::display::DisplayObject> view, std::function<void()> removed);
    void imgCreated();
    void startMove(const StartAndEnd& path);

    const StartAndEnd& path() const { return path_; }
    double x() const { return x_; }
    double y() const { return y_; }
    bool moving() const { return static_cast<bool>(fly_); }

    // Stops the tweens; no callback of the flight runs after it.
    void dispose();
    ~FlightEffectModel() override { dispose(); }

protected:
    explicit FlightEffectModel(double timeFly) : timeFly_(timeFly) {}

    // After each step of the motion, with the new point.
    virtual void moved() = 0;
    // When the motion is over.
    virtual void arrived() = 0;
    // Whether the removal callback is still to be called.
    bool removable() const { return static_cast<bool>(removed_); }
    // Calls the removal callback once; true when this call did.
    bool remove();
    void addTween(std::shared_ptr<platform::display::Tween> tween);

    std::shared_ptr<platform::display::DisplayObject> view_;

private:
    void tryStart();

    double timeFly_;
    bool mCreated = false;
    StartAndEnd path_;
    double x_ = 0;
    double y_ = 0;
    std::function<void()> removed_;
    std::shared_ptr<platform::display::Tween> fly_;
    std::shared_ptr<platform::display::Tween> other_;
};

}  // namespace zelvo
