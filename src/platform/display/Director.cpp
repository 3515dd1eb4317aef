/*
 * Ties a stage and a juggler to the runtime's frames. The listener added at construction turns the
 * runtime's milliseconds into seconds and passes them to nextFrame, which draws last so that the
 * picture shows what the listeners and animations changed in that frame. A new director becomes
 * current and keeps a pointer to the one before, which takes over again when it goes.
 */
#include "platform/display/Director.h"

#include <stdexcept>

namespace platform::display {

namespace {
Director* gCurrent = nullptr;
}

Director::Director(core::Runtime& runtime, double stageWidth, double stageHeight, std::uint32_t color)
    : runtime_(runtime),
      stage_(std::make_shared<Stage>(stageWidth, stageHeight, color)),
      juggler_(std::make_shared<Juggler>()),
      runtimeLife_(runtime.lifeToken()) {
    frameListener_ = runtime_.addFrameListener([this](double passedMs) {
        if (started_) nextFrame(passedMs / 1000.0);
    });
    previous_ = gCurrent;
    gCurrent = this;
}

Director::~Director() {
    // The runtime may be destroyed first; the expired token then keeps the dangling reference from
    // being used.
    if (!runtimeLife_.expired()) runtime_.removeFrameListener(frameListener_);
    if (gCurrent == this) gCurrent = previous_;
}

Director* Director::current() { return gCurrent; }

Juggler& Director::mainJuggler() {
    if (!gCurrent) throw std::logic_error("no director: create a platform::display::Director first");
    return gCurrent->juggler();
}

void Director::nextFrame(double passedSeconds) {
    // Keep both alive for the frame: a listener may drop the director's last outside references.
    std::shared_ptr<Stage> stage = stage_;
    std::shared_ptr<Juggler> juggler = juggler_;
    stage->advanceTime(passedSeconds);
    juggler->advanceTime(passedSeconds);
    if (renderer_) renderer_(*stage);
}

}  // namespace platform::display
