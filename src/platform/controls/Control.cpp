/*
 * Setters store a value and mark the control invalid; the work waits until a bounds query, a hit
 * test or rendering calls validate(). That runs initialize() once, settles the size, through
 * measure() where a side is not explicit, and then calls draw(), which can rely on the actual
 * size.
 */
#include "platform/controls/Control.h"

namespace platform::controls {

Control::Control() = default;
Control::~Control() = default;

void Control::width(double v) {
    // NaN clears the explicit side; sameSize treats NaN as equal to NaN, so clearing it twice does
    // not invalidate.
    if (sameSize(explicitWidth_, v)) return;
    explicitWidth_ = v;
    invalidate();
}

void Control::height(double v) {
    if (sameSize(explicitHeight_, v)) return;
    explicitHeight_ = v;
    invalidate();
}

void Control::setSize(double w, double h) {
    width(w);
    height(h);
}

void Control::isEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    invalidate();
}

void Control::padding(double all) {
    paddingTop(all);
    paddingRight(all);
    paddingBottom(all);
    paddingLeft(all);
}

void Control::invalidate() { invalid_ = true; }

void Control::validate() {
    // A size read from inside measure() or draw() comes back here; it returns at once and the
    // reader gets the size stored so far.
    if (validating_ || disposed()) return;
    if (!invalid_ && initialized_) return;
    validating_ = true;
    if (!initialized_) {
        initialized_ = true;
        initialize();
    }
    // Cleared after initialize(), whose setters invalidate, but before measure() and draw(), so a
    // change they make stays marked for the next validation.
    invalid_ = false;
    updateActualSize();
    draw();
    validating_ = false;
}

void Control::updateActualSize() {
    double w = explicitWidth_, h = explicitHeight_;
    if (std::isnan(w) || std::isnan(h)) {
        Point m = measure();
        if (std::isnan(w)) w = m.x;
        if (std::isnan(h)) h = m.y;
    }
    w = std::max(0.0, w);
    h = std::max(0.0, h);
    if (w == actualWidth_ && h == actualHeight_) return;
    actualWidth_ = w;
    actualHeight_ = h;
    // Both sides are stored by now, so listeners read the new size.
    dispatchEventWith(RESIZE);
}

Rectangle Control::getBounds(const DisplayObject* targetSpace) const {
    // Reading the size brings the control up to date, as the native text field's measures do.
    const_cast<Control*>(this)->validate();
    Rectangle box{0, 0, actualWidth_, actualHeight_};
    if (targetSpace == this) return box;
    return getTransformationMatrix(targetSpace).transformRect(box);
}

DisplayObject* Control::hitTest(const Point& local, bool forTouch) {
    if (forTouch && (!visible() || !touchable())) return nullptr;
    if (DisplayObject* hit = DisplayObjectContainer::hitTest(local, forTouch)) return hit;
    validate();
    return Rectangle{0, 0, actualWidth_, actualHeight_}.contains(local) ? this : nullptr;
}

void Control::render(display::RenderSupport& support, const display::RenderState& state) {
    validate();
    DisplayObjectContainer::render(support, state);
}

}  // namespace platform::controls
