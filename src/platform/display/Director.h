#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/core/EventDispatcher.h"
#include "platform/core/Runtime.h"
#include "platform/display/Juggler.h"
#include "platform/display/Stage.h"

namespace platform::display {

// The display framework instance: the stage, the main animation clock, and their tie to the
// runtime's frames. On every frame of the runtime (while started) it sends "enterFrame" to the
// stage's objects, advances the juggler by the frame's passed time, then asks the installed
// frame renderer (the renderer's hook; none in headless tests) to draw the stage.
//
// The director made last is `Director::current()`, as the runtime's is.
class Director {
public:
    using FrameRenderer = std::function<void(Stage&)>;

    Director(core::Runtime& runtime, double stageWidth, double stageHeight, std::uint32_t color = 0x000000);
    ~Director();
    Director(const Director&) = delete;
    Director& operator=(const Director&) = delete;

    static Director* current();
    // The current director's juggler; throws std::logic_error when there is no director.
    static Juggler& mainJuggler();

    Stage& stage() { return *stage_; }
    const std::shared_ptr<Stage>& stagePtr() const { return stage_; }
    Juggler& juggler() { return *juggler_; }
    const std::shared_ptr<Juggler>& jugglerPtr() const { return juggler_; }
    core::Runtime& runtime() { return runtime_; }

    // While stopped (the app in the background) frames pass without animation or drawing.
    void start() { started_ = true; }
    void stop() { started_ = false; }
    bool isStarted() const { return started_; }

    void frameRenderer(FrameRenderer renderer) { renderer_ = std::move(renderer); }
    // One frame by hand: enter-frame, animations, drawing.
    void nextFrame(double passedSeconds);

private:
    core::Runtime& runtime_;
    std::shared_ptr<Stage> stage_;
    std::shared_ptr<Juggler> juggler_;
    core::ListenerId frameListener_ = 0;
    std::weak_ptr<void> runtimeLife_;
    FrameRenderer renderer_;
    bool started_ = true;
    Director* previous_ = nullptr;
};

}  // namespace platform::display
