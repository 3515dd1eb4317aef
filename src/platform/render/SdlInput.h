#pragma once

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>

#include "platform/core/Runtime.h"
#include "platform/display/Stage.h"
#include "platform/render/Renderer.h"

namespace platform::render {

// SDL's window and input events, turned into the display layer's input calls in stage
// coordinates: the mouse and touch fingers as pointers (hover only from the mouse), the mouse
// wheel, keys with the runtime's key codes, text input and IME editing. Window focus and
// minimising become the runtime's "deactivate" and "activate"; closing the window asks to quit.
// The stage's cursor shape is shown in the window.
//
// On the real clock the pump runs as one of the runtime's pollers; a host driving the virtual
// clock calls `pump()` itself.
class SdlInput {
public:
    SdlInput(Renderer& renderer, display::Stage& stage, core::Runtime& runtime);
    ~SdlInput();
    SdlInput(const SdlInput&) = delete;
    SdlInput& operator=(const SdlInput&) = delete;

    // Handles every pending SDL event.
    void pump();
    // Handles one event.
    void handle(const SDL_Event& event);

    // Called when the window is closed or the program is asked to quit.
    void onQuit(std::function<void()> fn) { onQuit_ = std::move(fn); }

    // The runtime's key code of an SDL key (27 Escape, 13 Enter, 37..40 arrows, letters as their
    // capital's code, ...); 0 for keys it has none for.
    static std::uint32_t keyCode(SDL_Keycode key);

private:
    // Window coordinates (SDL's mouse events) -> stage coordinates.
    SDL_FPoint toStage(double windowX, double windowY) const;
    int fingerId(SDL_FingerID finger, bool release);
    void showCursor();

    Renderer& renderer_;
    display::Stage& stage_;
    core::Runtime& runtime_;
    std::weak_ptr<void> runtimeLife_;
    core::ListenerId poller_ = 0;
    std::function<void()> onQuit_;
    std::map<SDL_FingerID, int> fingers_;
    int nextFinger_ = 1;
    display::Cursor shownCursor_ = display::Cursor::Auto;
    SDL_Cursor* arrow_ = nullptr;
    SDL_Cursor* hand_ = nullptr;
    bool fullScreen_ = false;
};

}  // namespace platform::render
