#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/core/EventDispatcher.h"
#include "platform/display/Animatable.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/Transitions.h"

namespace platform::display {

// Moves numeric properties of a target from their values at the start to end values over a
// time, along an easing function (default "easeOut", the quadratic ease-out).
//
// The target is held weakly: when it is gone, or is a display object that was disposed, the tween
// stops at its next step without touching it or calling anything, and the juggler drops it.
// Properties are named ones of display objects ("x", "y", "scaleX", "scaleY", "scale", "rotation",
// "alpha", "width", "height", "pivotX", "pivotY", "skewX", "skewY") or a getter and setter of any
// value of the target (a record of values, a custom setter). Start values are read when the delay
// is over. The time counts seconds, or display frames with `inFrames` (one frame per advance).
//
// Events on the tween itself are plain callbacks: onStart, onUpdate (after each step's values
// were set), onRepeat, onComplete (after the last step).
class Tween : public core::EventDispatcher, public Animatable {
public:
    using Callback = std::function<void()>;

    // A tween of any object held by a shared_ptr (nullptr: a tween of custom setters only,
    // whose setters must stay safe to call themselves).
    template <class T>
    Tween(const std::shared_ptr<T>& target, double time, const std::string& transition = Transitions::EASE_OUT)
        : Tween(std::static_pointer_cast<void>(std::const_pointer_cast<std::remove_const_t<T>>(target)),
                identityOf(target.get()), displayObject(target.get()), time, transition) {}
    Tween(std::nullptr_t, double time, const std::string& transition = Transitions::EASE_OUT)
        : Tween(std::shared_ptr<void>(), nullptr, nullptr, time, transition) {}
    ~Tween() override;

    // Animates a named property of a display-object target to `endValue`; throws
    // std::invalid_argument for another name or a target that is not a display object.
    Tween& animate(const std::string& property, double endValue);
    // Animates a value reached through a getter and a setter to `endValue`.
    Tween& animate(std::function<double()> getter, std::function<void(double)> setter, double endValue);
    Tween& moveTo(double x, double y);
    Tween& scaleTo(double factor);
    Tween& fadeTo(double alpha);
    Tween& rotateTo(double radians);
    // Moves x and y along the quadratic Bezier curve from where the target is at the start,
    // pulled toward (controlX, controlY), to (endX, endY).
    Tween& bezierTo(double controlX, double controlY, double endX, double endY);
    // One coordinate of such a curve through a getter and a setter (a point record): from its
    // value at the start, pulled toward `control`, to `endValue`.
    Tween& animateBezier(std::function<double()> getter, std::function<void(double)> setter, double control,
                         double endValue);

    // Seconds (frames with `inFrames`) before the tween starts.
    Tween& delay(double d);
    // How often it runs (0: for ever); `reverse` plays every second run backwards.
    Tween& repeatCount(int n);
    Tween& repeatDelay(double d);
    Tween& reverse(bool r);
    Tween& roundToInt(bool r);
    Tween& inFrames(bool frames);
    Tween& transition(const std::string& name);
    Tween& transition(Transitions::Function fn);
    Tween& onStart(Callback cb);
    Tween& onUpdate(Callback cb);
    Tween& onRepeat(Callback cb);
    Tween& onComplete(Callback cb);

    void advanceTime(double seconds) override;
    bool expired() const override;

    // The identity (see identityOf) of the object the tween moves; nullptr without a target.
    const void* target() const { return identity_; }
    bool targetAlive() const;
    double totalTime() const { return total_; }
    double currentTime() const { return current_; }
    double delayTime() const { return delay_; }
    // The elapsed fraction 0..1 of the current run.
    double progress() const;
    bool isComplete() const { return complete_; }
    bool isInFrames() const { return inFrames_; }
    int repeatsLeft() const { return repeatCount_; }
    const Transitions::Function& transitionFunction() const { return transitionFn_; }
    // The end value of a named property, or NaN when the tween does not animate it.
    double getEndValue(const std::string& property) const;
    bool animatesProperty(const std::string& property) const;

private:
    struct Property {
        std::string name;
        std::function<double()> get;
        std::function<void(double)> set;
        double start = 0;
        double end = 0;
        double control = 0;
        bool bezier = false;
    };

    template <class T>
    static DisplayObject* displayObject(T* p) {
        if constexpr (std::is_base_of_v<DisplayObject, std::remove_const_t<T>>)
            return const_cast<DisplayObject*>(static_cast<const DisplayObject*>(p));
        else if constexpr (std::is_polymorphic_v<T>)
            return dynamic_cast<DisplayObject*>(const_cast<std::remove_const_t<T>*>(p));
        else
            return nullptr;
    }

    Tween(std::shared_ptr<void> target, const void* identity, DisplayObject* object, double time,
          const std::string& transition);
    Property& namedProperty(const std::string& name, double endValue);
    // One run's worth of `time`; returns what is left beyond the end of the run.
    double step(double time);

    std::weak_ptr<void> target_;
    bool hadTarget_ = false;
    const void* identity_ = nullptr;
    DisplayObject* object_ = nullptr;  // the target as a display object, valid while target_ lives
    std::vector<Property> properties_;
    Transitions::Function transitionFn_;
    double total_ = 0;
    double current_ = 0;
    double delay_ = 0;
    double repeatDelay_ = 0;
    int repeatCount_ = 1;
    int cycle_ = -1;
    bool reverse_ = false;
    bool round_ = false;
    bool inFrames_ = false;
    bool complete_ = false;
    bool stopped_ = false;
    Callback onStart_, onUpdate_, onRepeat_, onComplete_;
};

}  // namespace platform::display
