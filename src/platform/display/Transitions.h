#pragma once

#include <functional>
#include <string>

namespace platform::display {

// Easing functions by name: each maps the elapsed fraction r (0..1) of a tween to the fraction
// of the way its values have gone (0 at r = 0, 1 at r = 1, possibly beyond in between).
//
// The plain family is quadratic: easeIn r^2, easeOut 1 - (1 - r)^2 (the default of every tween),
// easeInOut and easeOutIn their halves joined. The cubic ease-out 1 - (1 - r)^3 (and its ease-in
// r^3) have their own names. Back overshoots by the usual 1.70158; elastic swings with period
// 0.3; bounce is the usual four-hop bounce.
class Transitions {
public:
    using Function = std::function<double(double)>;

    static constexpr const char* LINEAR = "linear";
    static constexpr const char* EASE_IN = "easeIn";
    static constexpr const char* EASE_OUT = "easeOut";
    static constexpr const char* EASE_IN_OUT = "easeInOut";
    static constexpr const char* EASE_OUT_IN = "easeOutIn";
    static constexpr const char* EASE_IN_CUBIC = "easeInCubic";
    static constexpr const char* EASE_OUT_CUBIC = "easeOutCubic";
    static constexpr const char* EASE_IN_BACK = "easeInBack";
    static constexpr const char* EASE_OUT_BACK = "easeOutBack";
    static constexpr const char* EASE_IN_OUT_BACK = "easeInOutBack";
    static constexpr const char* EASE_OUT_IN_BACK = "easeOutInBack";
    static constexpr const char* EASE_IN_ELASTIC = "easeInElastic";
    static constexpr const char* EASE_OUT_ELASTIC = "easeOutElastic";
    static constexpr const char* EASE_IN_OUT_ELASTIC = "easeInOutElastic";
    static constexpr const char* EASE_OUT_IN_ELASTIC = "easeOutInElastic";
    static constexpr const char* EASE_IN_BOUNCE = "easeInBounce";
    static constexpr const char* EASE_OUT_BOUNCE = "easeOutBounce";
    static constexpr const char* EASE_IN_OUT_BOUNCE = "easeInOutBounce";
    static constexpr const char* EASE_OUT_IN_BOUNCE = "easeOutInBounce";

    // The function of a name; throws std::invalid_argument for a name nobody registered.
    static const Function& get(const std::string& name);
    static bool has(const std::string& name);
    // Adds or replaces a named function.
    static void registerTransition(const std::string& name, Function fn);

    static double linear(double r);
    static double easeIn(double r);
    static double easeOut(double r);
    static double easeInOut(double r);
    static double easeOutIn(double r);
    static double easeInCubic(double r);
    static double easeOutCubic(double r);
    static double easeInBack(double r);
    static double easeOutBack(double r);
    static double easeInOutBack(double r);
    static double easeOutInBack(double r);
    static double easeInElastic(double r);
    static double easeOutElastic(double r);
    static double easeInOutElastic(double r);
    static double easeOutInElastic(double r);
    static double easeInBounce(double r);
    static double easeOutBounce(double r);
    static double easeInOutBounce(double r);
    static double easeOutInBounce(double r);
};

}  // namespace platform::display
