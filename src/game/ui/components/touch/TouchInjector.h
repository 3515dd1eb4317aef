#pragma once

#include <memory>

#include "platform/core/EventDispatcher.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/TouchEvent.h"

namespace zelvo {

// Follows the touches of one display object and announces them as named events on itself, so
// that a screen can follow a press, a drag and a release of an object it does not subclass.
//
// Events (none bubbling): "on_roll_over" at the first hover since the last roll-out and
// "on_roll_out" when the pointer leaves (data: the object, as shared_ptr<DisplayObject>);
// "on_down" for every began phase (data: the object); "on_move" for every moved phase; for every
// ended phase "touch" (a copy of the display framework's touch event, dispatched as itself), then
// "on_touch" and "on_up". The data of "on_move", "on_touch" and "on_up" is a copy of the touch
// event (read it with `dataAs<platform::display::TouchEvent>()`). A resting touch gives nothing.
//
// The injector keeps the object for its life and stops listening at `dispose()` (or when it
// goes); a disposed injector dispatches nothing more, also in the middle of a release whose
// first listener disposed it.
class TouchInjector : public platform::core::EventDispatcher {
public:
    static constexpr const char* ON_TOUCH = "on_touch";
    static constexpr const char* ON_MOVE = "on_move";
    static constexpr const char* ON_DOWN = "on_down";
    static constexpr const char* ON_UP = "on_up";
    static constexpr const char* ON_ROLL_OVER = "on_roll_over";
    static constexpr const char* ON_ROLL_OUT = "on_roll_out";
    // The display framework's own event, handed on at every release.
    static constexpr const char* TOUCH = platform::display::TouchEvent::TOUCH;

    explicit TouchInjector(std::shared_ptr<platform::display::DisplayObject> object);
    ~TouchInjector() override;

    // True: the ended phase of a touch on the object goes no further up than the object itself
    // (the object's own listeners still hear it).
    bool blockEvent() const { return blockEvent_; }
    void blockEvent(bool on) { blockEvent_ = on; }

    const std::shared_ptr<platform::display::DisplayObject>& object() const { return object_; }
    bool disposed() const { return disposed_; }

    void dispose();

private:
    void onTouch(platform::display::TouchEvent& event);

    std::shared_ptr<platform::display::DisplayObject> object_;
    platform::core::ListenerId listener_ = 0;
    bool rolledOver_ = false;
    bool blockEvent_ = false;
    bool disposed_ = false;
};

}  // namespace zelvo
