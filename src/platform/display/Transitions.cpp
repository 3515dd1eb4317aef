/*
 * Holds the easing curves and a table that finds them by name. The in and out forms of a family
 * mirror each other, and the combined forms squeeze two curves into half the time and half the way
 * each through joined. Tweens look a curve up once by name and then call it with the elapsed
 * fraction on each step.
 */
#include "platform/display/Transitions.h"

#include <cmath>
#include <map>
#include <stdexcept>

namespace platform::display {

namespace {
constexpr double kPi = 3.14159265358979323846;
constexpr double kBack = 1.70158;
constexpr double kElasticPeriod = 0.3;

// The first half runs `in` at double speed, the second half `out`.
double joined(double (*in)(double), double (*out)(double), double r) {
    // With easeIn and easeOut, r = 0.25 gives 0.5 * 0.25 = 0.125 and r = 0.75 gives 0.5 * 0.75 +
    // 0.5 = 0.875. The halves meet at 0.5 because every curve passed here starts at 0 and ends at
    // 1.
    if (r < 0.5) return 0.5 * in(r * 2.0);
    return 0.5 * out((r - 0.5) * 2.0) + 0.5;
}

// Built on the first call, so even code running during static initialization finds the table
// filled.
std::map<std::string, Transitions::Function>& registry() {
    static std::map<std::string, Transitions::Function> table = {
        {Transitions::LINEAR, Transitions::linear},
        {Transitions::EASE_IN, Transitions::easeIn},
        {Transitions::EASE_OUT, Transitions::easeOut},
        {Transitions::EASE_IN_OUT, Transitions::easeInOut},
        {Transitions::EASE_OUT_IN, Transitions::easeOutIn},
        {Transitions::EASE_IN_CUBIC, Transitions::easeInCubic},
        {Transitions::EASE_OUT_CUBIC, Transitions::easeOutCubic},
        {Transitions::EASE_IN_BACK, Transitions::easeInBack},
        {Transitions::EASE_OUT_BACK, Transitions::easeOutBack},
        {Transitions::EASE_IN_OUT_BACK, Transitions::easeInOutBack},
        {Transitions::EASE_OUT_IN_BACK, Transitions::easeOutInBack},
        {Transitions::EASE_IN_ELASTIC, Transitions::easeInElastic},
        {Transitions::EASE_OUT_ELASTIC, Transitions::easeOutElastic},
        {Transitions::EASE_IN_OUT_ELASTIC, Transitions::easeInOutElastic},
        {Transitions::EASE_OUT_IN_ELASTIC, Transitions::easeOutInElastic},
        {Transitions::EASE_IN_BOUNCE, Transitions::easeInBounce},
        {Transitions::EASE_OUT_BOUNCE, Transitions::easeOutBounce},
        {Transitions::EASE_IN_OUT_BOUNCE, Transitions::easeInOutBounce},
        {Transitions::EASE_OUT_IN_BOUNCE, Transitions::easeOutInBounce},
    };
    return table;
}
}  // namespace

// The reference stays valid when other names are added, since map entries do not move.
const Transitions::Function& Transitions::get(const std::string& name) {
    auto& table = registry();
    auto it = table.find(name);
    if (it == table.end()) throw std::invalid_argument("invalid transition: " + name);
    return it->second;
}

bool Transitions::has(const std::string& name) { return registry().count(name) != 0; }

// Replacing a built-in name does not change the combined curves: easeInOut calls easeIn directly,
// not through the table.
void Transitions::registerTransition(const std::string& name, Function fn) { registry()[name] = std::move(fn); }

double Transitions::linear(double r) { return r; }
double Transitions::easeIn(double r) { return r * r; }
double Transitions::easeOut(double r) {
    double inv = 1.0 - r;
    return 1.0 - inv * inv;
}
double Transitions::easeInOut(double r) { return joined(easeIn, easeOut, r); }
double Transitions::easeOutIn(double r) { return joined(easeOut, easeIn, r); }

double Transitions::easeInCubic(double r) { return r * r * r; }
double Transitions::easeOutCubic(double r) {
    double inv = 1.0 - r;
    return 1.0 - inv * inv * inv;
}

// Negative until r is about 0.63, which is the pull back before the start: r = 0.5 gives about
// -0.088.
double Transitions::easeInBack(double r) { return r * r * ((kBack + 1.0) * r - kBack); }
double Transitions::easeOutBack(double r) {
    // inv runs from -1 to 0, so this is easeInBack mirrored: r = 0.5 gives about 1.088, past the
    // goal.
    double inv = r - 1.0;
    return inv * inv * ((kBack + 1.0) * inv + kBack) + 1.0;
}
double Transitions::easeInOutBack(double r) { return joined(easeInBack, easeOutBack, r); }
double Transitions::easeOutInBack(double r) { return joined(easeOutBack, easeInBack, r); }

double Transitions::easeInElastic(double r) {
    // The ends are returned as they are because the formula misses 0 slightly: at r = 0 it would
    // give about -0.0005.
    if (r == 0 || r == 1) return r;
    // A shift of a quarter period puts the sine at -1 when inv is 0, so the curve arrives at 1.
    double s = kElasticPeriod / 4.0, inv = r - 1.0;
    return -std::pow(2.0, 10.0 * inv) * std::sin((inv - s) * (2.0 * kPi) / kElasticPeriod);
}
double Transitions::easeOutElastic(double r) {
    if (r == 0 || r == 1) return r;
    double s = kElasticPeriod / 4.0;
    return std::pow(2.0, -10.0 * r) * std::sin((r - s) * (2.0 * kPi) / kElasticPeriod) + 1.0;
}
double Transitions::easeInOutElastic(double r) { return joined(easeInElastic, easeOutElastic, r); }
double Transitions::easeOutInElastic(double r) { return joined(easeOutElastic, easeInElastic, r); }

double Transitions::easeOutBounce(double r) {
    // Four parabolas of equal steepness; s is p squared, so the first reaches 1 at r = 1/p. The
    // later ones dip to 0.75, 0.9375 and 0.984375. For r = 0.5 the second applies: r becomes about
    // -0.045 and the result is 0.765625.
    constexpr double s = 7.5625, p = 2.75;
    if (r < 1.0 / p) return s * r * r;
    if (r < 2.0 / p) {
        r -= 1.5 / p;
        return s * r * r + 0.75;
    }
    if (r < 2.5 / p) {
        r -= 2.25 / p;
        return s * r * r + 0.9375;
    }
    r -= 2.625 / p;
    return s * r * r + 0.984375;
}
double Transitions::easeInBounce(double r) { return 1.0 - easeOutBounce(1.0 - r); }
double Transitions::easeInOutBounce(double r) { return joined(easeInBounce, easeOutBounce, r); }
double Transitions::easeOutInBounce(double r) { return joined(easeOutBounce, easeInBounce, r); }

}  // namespace platform::display
