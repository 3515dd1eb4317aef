/*
 * Moves values from start to end along a clock, current_, which is negative during a delay and
 * reaches total_ at the end of a run. The chained setters only record properties and options;
 * advanceTime does the work, calling step until no time is left. Each step checks the target,
 * reads the start values when the first run begins, writes every property and then repeats or
 * completes. Callbacks may dispose the target, so step checks it again before touching it further.
 */
#include "platform/display/Tween.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace platform::display {

namespace {
constexpr double kEpsilon = 1e-9;
// Keeps total_ above 0, since progress and step divide by it.
constexpr double kMinTime = 0.0001;

// Pairs a property name with plain function pointers, so the table needs no captured state;
// namedProperty binds them to the object.
struct NamedAccess {
    const char* name;
    double (*get)(const DisplayObject&);
    void (*set)(DisplayObject&, double);
};

const NamedAccess kNamed[] = {
    {"x", [](const DisplayObject& o) { return o.x(); }, [](DisplayObject& o, double v) { o.x(v); }},
    {"y", [](const DisplayObject& o) { return o.y(); }, [](DisplayObject& o, double v) { o.y(v); }},
    {"scaleX", [](const DisplayObject& o) { return o.scaleX(); }, [](DisplayObject& o, double v) { o.scaleX(v); }},
    {"scaleY", [](const DisplayObject& o) { return o.scaleY(); }, [](DisplayObject& o, double v) { o.scaleY(v); }},
    {"scale", [](const DisplayObject& o) { return o.scale(); }, [](DisplayObject& o, double v) { o.scale(v); }},
    {"rotation", [](const DisplayObject& o) { return o.rotation(); }, [](DisplayObject& o, double v) { o.rotation(v); }},
    {"alpha", [](const DisplayObject& o) { return o.alpha(); }, [](DisplayObject& o, double v) { o.alpha(v); }},
    {"width", [](const DisplayObject& o) { return o.width(); }, [](DisplayObject& o, double v) { o.width(v); }},
    {"height", [](const DisplayObject& o) { return o.height(); }, [](DisplayObject& o, double v) { o.height(v); }},
    {"pivotX", [](const DisplayObject& o) { return o.pivotX(); }, [](DisplayObject& o, double v) { o.pivotX(v); }},
    {"pivotY", [](const DisplayObject& o) { return o.pivotY(); }, [](DisplayObject& o, double v) { o.pivotY(v); }},
    {"skewX", [](const DisplayObject& o) { return o.skewX(); }, [](DisplayObject& o, double v) { o.skewX(v); }},
    {"skewY", [](const DisplayObject& o) { return o.skewY(); }, [](DisplayObject& o, double v) { o.skewY(v); }},
};
}  // namespace

Tween::Tween(std::shared_ptr<void> target, const void* identity, DisplayObject* object, double time,
             const std::string& transitionName)
    : target_(target), hadTarget_(target != nullptr), identity_(identity), object_(object),
      transitionFn_(Transitions::get(transitionName)), total_(std::max(kMinTime, time)) {}

Tween::~Tween() = default;

bool Tween::targetAlive() const {
    // A tween made without a target also has an empty target_, so hadTarget_ tells that apart from
    // a target that has gone.
    if (!hadTarget_) return true;
    if (target_.expired()) return false;
    // object_ is a plain pointer and may be read only after target_ has proved to be alive.
    return !(object_ && object_->disposed());
}

bool Tween::expired() const { return complete_ || stopped_ || !targetAlive(); }

Tween::Property& Tween::namedProperty(const std::string& name, double endValue) {
    if (!object_) throw std::invalid_argument("tween property '" + name + "' needs a display object as target");
    for (const NamedAccess& n : kNamed) {
        if (name == n.name) {
            DisplayObject* o = object_;
            auto get = n.get;
            auto set = n.set;
            // The accessors capture the plain pointer, so they may run only while step holds the
            // target. The start of 0 is a placeholder until the first run begins.
            properties_.push_back(Property{name, [o, get] { return get(*o); }, [o, set](double v) { set(*o, v); }, 0,
                                           endValue, 0, false});
            return properties_.back();
        }
    }
    throw std::invalid_argument("invalid tween property: " + name);
}

Tween& Tween::animate(const std::string& property, double endValue) {
    // A property named twice takes the last end value.
    properties_.erase(std::remove_if(properties_.begin(), properties_.end(),
                                     [&](const Property& p) { return p.name == property; }),
                      properties_.end());
    // The property goes to the end of the list, so setters run in the order of the latest animate
    // calls; bezierTo also counts on finding it at the back.
    namedProperty(property, endValue);
    return *this;
}

Tween& Tween::animate(std::function<double()> getter, std::function<void(double)> setter, double endValue) {
    if (!getter || !setter) throw std::invalid_argument("tween needs a getter and a setter");
    // Unnamed pairs never replace each other: two that set the same value both run, and the later
    // one wins.
    properties_.push_back(Property{"", std::move(getter), std::move(setter), 0, endValue, 0, false});
    return *this;
}

Tween& Tween::moveTo(double x, double y) { return animate("x", x).animate("y", y); }
// Stored as scaleX and scaleY, so getEndValue("scale") does not find it.
Tween& Tween::scaleTo(double factor) { return animate("scaleX", factor).animate("scaleY", factor); }
Tween& Tween::fadeTo(double alpha) { return animate("alpha", alpha); }
Tween& Tween::rotateTo(double radians) { return animate("rotation", radians); }

Tween& Tween::bezierTo(double controlX, double controlY, double endX, double endY) {
    animate("x", endX);
    properties_.back().bezier = true;
    properties_.back().control = controlX;
    animate("y", endY);
    properties_.back().bezier = true;
    properties_.back().control = controlY;
    return *this;
}

Tween& Tween::animateBezier(std::function<double()> getter, std::function<void(double)> setter, double control,
                            double endValue) {
    animate(std::move(getter), std::move(setter), endValue);
    properties_.back().bezier = true;
    properties_.back().control = control;
    return *this;
}

Tween& Tween::delay(double d) {
    // The delay is the negative part of the clock before the start.
    current_ = current_ + delay_ - d;
    delay_ = d;
    return *this;
}
Tween& Tween::repeatCount(int n) {
    // 0 means repeating without end, and a negative count becomes 0 as well; 1 is a single run.
    repeatCount_ = std::max(0, n);
    return *this;
}
Tween& Tween::repeatDelay(double d) {
    repeatDelay_ = d;
    return *this;
}
Tween& Tween::reverse(bool r) {
    reverse_ = r;
    return *this;
}
Tween& Tween::roundToInt(bool r) {
    round_ = r;
    return *this;
}
Tween& Tween::inFrames(bool frames) {
    inFrames_ = frames;
    // In frame mode total_ counts advances, so it must be at least 1. Switching back does not
    // restore a time raised here.
    total_ = std::max(frames ? 1.0 : kMinTime, total_);
    return *this;
}
Tween& Tween::transition(const std::string& name) {
    transitionFn_ = Transitions::get(name);
    return *this;
}
Tween& Tween::transition(Transitions::Function fn) {
    if (!fn) throw std::invalid_argument("tween needs a transition function");
    transitionFn_ = std::move(fn);
    return *this;
}
Tween& Tween::onStart(Callback cb) {
    onStart_ = std::move(cb);
    return *this;
}
Tween& Tween::onUpdate(Callback cb) {
    onUpdate_ = std::move(cb);
    return *this;
}
Tween& Tween::onRepeat(Callback cb) {
    onRepeat_ = std::move(cb);
    return *this;
}
Tween& Tween::onComplete(Callback cb) {
    onComplete_ = std::move(cb);
    return *this;
}

double Tween::progress() const {
    if (current_ <= 0) return 0;
    return std::min(1.0, current_ / total_);
}

double Tween::getEndValue(const std::string& property) const {
    for (const Property& p : properties_)
        if (p.name == property) return p.end;
    // NaN compares unequal even to itself, so callers must test for it with std::isnan.
    return std::numeric_limits<double>::quiet_NaN();
}

bool Tween::animatesProperty(const std::string& property) const {
    return std::any_of(properties_.begin(), properties_.end(), [&](const Property& p) { return p.name == property; });
}

void Tween::advanceTime(double seconds) {
    // Time beyond the end of a run carries into the next run; a bounded number of runs per
    // advance keeps a tiny repeating tween from spinning on a long frame.
    double time = inFrames_ ? 1.0 : seconds;
    // In frame mode the given seconds are ignored and each call counts as one frame, even a call
    // with 0.
    for (int runs = 0; time > 0 && runs < 1000; ++runs) time = step(time);
}

double Tween::step(double time) {
    if (time <= 0 || complete_ || stopped_) return 0;
    // The target (kept alive for this step) must still be there and not disposed.
    std::shared_ptr<void> keep = target_.lock();
    // keep is taken first, so a setter or callback that drops the last other reference cannot
    // destroy the target in the middle of the step.
    if (!targetAlive()) {
        stopped_ = true;
        return 0;
    }
    double previous = current_;
    double rest = total_ - current_;
    // With total_ 1 and current_ 0.9, a step of 0.25 has a rest of 0.1 and carries 0.15 into the
    // next run. During a delay the rest includes the wait still left.
    double carry = (!inFrames_ && time > rest) ? time - rest : 0.0;
    current_ += time;
    if (current_ <= 0) return 0;  // still in the delay
    // Snaps to the end, as summed steps can fall just short: ten times 0.1 adds up to slightly
    // less than 1 and would otherwise need another step.
    if (current_ + kEpsilon * std::max(1.0, total_) >= total_) current_ = total_;

    // A negative cycle_ marks a tween that has not started. Start values are read here, after the
    // delay, and before onStart, so a change onStart makes to an animated property is overwritten
    // below. Repeats keep the same start values.
    if (cycle_ < 0 && previous <= 0 && current_ > 0) {
        cycle_ = 0;
        for (Property& p : properties_) p.start = p.get();
        if (onStart_) onStart_();
        if (!targetAlive()) {
            stopped_ = true;
            return 0;
        }
    }

    double ratio = current_ / total_;
    // Odd cycles play the curve backwards in time, from the end value to the start, rather than
    // easing afresh.
    bool reversed = reverse_ && (cycle_ % 2 == 1);
    double t = transitionFn_(reversed ? 1.0 - ratio : ratio);
    for (Property& p : properties_) {
        double v;
        if (p.bezier) {
            double u = 1.0 - t;
            // A quadratic curve is pulled toward the control value without reaching it: start 0,
            // control 100 and end 50 give 62.5 at t = 0.5.
            v = u * u * p.start + 2.0 * u * t * p.control + t * t * p.end;
        } else {
            v = p.start + (p.end - p.start) * t;
        }
        // Halves round away from 0: 2.5 becomes 3 and -2.5 becomes -3.
        if (round_) v = std::round(v);
        p.set(v);
    }
    if (onUpdate_) onUpdate_();
    if (!targetAlive()) {
        stopped_ = true;
        return 0;
    }

    if (previous < total_ && current_ >= total_) {
        // The count includes the first run: 3 drops to 2 and then 1 at the ends of two runs, and
        // the third completes.
        if (repeatCount_ == 0 || repeatCount_ > 1) {
            // A negative clock makes the next run wait out the repeat delay, during which nothing
            // is written and the values stay where the run ended.
            current_ = -repeatDelay_;
            ++cycle_;
            if (repeatCount_ > 1) --repeatCount_;
            if (onRepeat_) onRepeat_();
        } else {
            // Set before the callback, so expired() is already true inside onComplete.
            complete_ = true;
            if (onComplete_) onComplete_();
            return 0;
        }
    }
    return carry;
}

}  // namespace platform::display
