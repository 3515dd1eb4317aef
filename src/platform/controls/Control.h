#pragma once

#include <cmath>
#include <memory>

#include "platform/display/Sprite.h"

namespace platform::controls {

using display::DisplayObject;
using display::Point;
using display::Rectangle;

// The base of every control: a sprite with a size of its own and deferred drawing.
//
// Size: `width(v)` and `height(v)` set the control's explicit size (they never scale it); a side
// without an explicit size takes what `measure` answers. The control's bounds and hit area are
// its box (0, 0, width, height), whatever its children cover. "resize" is dispatched on the
// control whenever its actual size changes.
//
// Drawing is deferred: setters call `invalidate()`, and the work runs once in `validate()`, which
// the control calls itself before it is drawn and whenever its size is read. The first
// validation first runs `initialize()` (children and theme); every validation then runs `draw()`.
// `validate()` is public so that code and tests can bring a control up to date at once.
class Control : public display::Sprite {
public:
    static constexpr const char* RESIZE = "resize";

    Control();
    ~Control() override;

    using DisplayObject::height;
    using DisplayObject::width;
    void width(double v) override;
    void height(double v) override;
    void setSize(double w, double h);
    // NaN when the side has no explicit size.
    double explicitWidth() const { return explicitWidth_; }
    double explicitHeight() const { return explicitHeight_; }
    // The size the control has after its last validation.
    double actualWidth() const { return actualWidth_; }
    double actualHeight() const { return actualHeight_; }

    bool isEnabled() const { return enabled_; }
    virtual void isEnabled(bool on);

    // Space kept free inside the control's edges, for the controls that place content inside
    // them (buttons, inputs, scroll containers, list rows).
    double paddingTop() const { return padTop_; }
    void paddingTop(double v) { set(padTop_, v); }
    double paddingRight() const { return padRight_; }
    void paddingRight(double v) { set(padRight_, v); }
    double paddingBottom() const { return padBottom_; }
    void paddingBottom(double v) { set(padBottom_, v); }
    double paddingLeft() const { return padLeft_; }
    void paddingLeft(double v) { set(padLeft_, v); }
    void padding(double all);

    // Marks the control for drawing before the next frame.
    void invalidate();
    bool isInvalid() const { return invalid_; }
    void validate();
    bool isInitialized() const { return initialized_; }

    Rectangle getBounds(const DisplayObject* targetSpace) const override;
    DisplayObject* hitTest(const Point& local, bool forTouch = false) override;
    void render(display::RenderSupport& support, const display::RenderState& state) override;

protected:
    // Makes the control's children and applies the theme; runs once, at the first validation.
    virtual void initialize() {}
    // Brings the children up to date with the settings; runs at every validation. A control
    // whose size depends on its content calls `setActualSize` from here.
    virtual void draw() {}
    // The size the control would take without an explicit size.
    virtual Point measure() { return {0, 0}; }
    // Settles the actual size: the explicit sides, and `measure` for the others. Dispatches
    // "resize" when the size changed. Called by `validate` before `draw`, and again by a draw
    // that learns its size only while drawing.
    void updateActualSize();
    // Stores a setting and asks for drawing when it changed.
    template <class T>
    void set(T& member, const T& value) {
        if (member == value) return;
        member = value;
        invalidate();
    }

    double padTop_ = 0, padRight_ = 0, padBottom_ = 0, padLeft_ = 0;

private:
    double explicitWidth_ = NAN;
    double explicitHeight_ = NAN;
    double actualWidth_ = 0;
    double actualHeight_ = 0;
    bool enabled_ = true;
    bool invalid_ = true;
    bool initialized_ = false;
    bool validating_ = false;
};

// Whether two sizes are the same, NaN (no size) included.
inline bool sameSize(double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); }

}  // namespace platform::controls
