/*
 * Turns SDL events into calls on the stage and the runtime. pump() empties SDL's queue through
 * handle() and then brings the mouse cursor in line with what the stage wants. Mouse, wheel and
 * finger positions all pass through toStage(), which allows for high-DPI output and the margins
 * around the stage. The mouse is reported as pointer 0, while fingers get their ids from
 * fingerId(), which remembers them from touch to release.
 */
#include "platform/render/SdlInput.h"

#include "platform/display/FullScreen.h"
#include "platform/display/GpuContext.h"

namespace platform::render {

SdlInput::SdlInput(Renderer& renderer, display::Stage& stage, core::Runtime& runtime)
    : renderer_(renderer), stage_(stage), runtime_(runtime), runtimeLife_(runtime.lifeToken()) {
    // The poller captures `this`, so the destructor has to remove it. A virtual runtime gets no
    // poller, and pump() must then be called from outside.
    if (!runtime_.isVirtual()) poller_ = runtime_.addPoller([this] { pump(); });
}

SdlInput::~SdlInput() {
    // runtime_ is a plain reference, so the life token is checked before the runtime is touched;
    // it may have been destroyed first.
    if (poller_ && !runtimeLife_.expired()) runtime_.removePoller(poller_);
    if (arrow_) SDL_FreeCursor(arrow_);
    if (hand_) SDL_FreeCursor(hand_);
}

void SdlInput::pump() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) handle(event);
    showCursor();
}

// Scales window units to output pixels, then undoes the stage fit. With a window of 800 x 600, an
// output of 1600 x 1200 and a stage of 800 x 600, the point (100, 50) becomes (200, 100) and then
// (100, 50) again. Sizes are read for each event, so a resize takes effect at once.
SDL_FPoint SdlInput::toStage(double windowX, double windowY) const {
    int outW = 0, outH = 0, winW = 0, winH = 0;
    renderer_.outputSize(outW, outH);
    SDL_GetWindowSize(renderer_.window(), &winW, &winH);
    // A window without width gives a ratio of 1 instead of a division by zero.
    const double rx = winW > 0 ? static_cast<double>(outW) / winW : 1.0;
    const double ry = winH > 0 ? static_cast<double>(outH) / winH : 1.0;
    return fitStage(stage_.stageWidth(), stage_.stageHeight(), outW, outH).toStage(windowX * rx, windowY * ry);
}

// A finger keeps one id until it is released. Ids count upwards and are not handed out again after
// a release, even when SDL reuses its own finger id. A release of an unknown finger gets a fresh
// id that is not stored.
int SdlInput::fingerId(SDL_FingerID finger, bool release) {
    auto it = fingers_.find(finger);
    int id = 0;
    if (it == fingers_.end()) {
        id = nextFinger_++;
        if (!release) fingers_.emplace(finger, id);
    } else {
        id = it->second;
        if (release) fingers_.erase(it);
    }
    return id;
}

void SdlInput::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            if (onQuit_) onQuit_();
            break;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_FOCUS_LOST:
                case SDL_WINDOWEVENT_MINIMIZED:
                    // Losing focus and being minimised can both happen for one user action, so
                    // deactivate() may be called twice in a row; the same holds for activate().
                    runtime_.deactivate();
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                case SDL_WINDOWEVENT_RESTORED:
                    runtime_.activate();
                    break;
                case SDL_WINDOWEVENT_LEAVE:
                    stage_.pointerLeave();
                    break;
                case SDL_WINDOWEVENT_CLOSE:
                    if (onQuit_) onQuit_();
                    break;
                default:
                    // A new size needs nothing here: every frame fits the stage to the output.
                    break;
            }
            if (SDL_Window* window = renderer_.window()) {
                // The flag is checked after every window event, whatever its kind, and compared
                // with the last known value, so the stage hears of each change once. SDL's desktop
                // full-screen mode contains this bit too.
                const bool full = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0;
                if (full != fullScreen_) {
                    fullScreen_ = full;
                    stage_.dispatchEventWith(display::FULL_SCREEN_CHANGE, false, full);
                }
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION: {
            // Fingers come as finger events; SDL's mouse copies of them are skipped.
            const bool fromTouch = event.type == SDL_MOUSEMOTION ? event.motion.which == SDL_TOUCH_MOUSEID
                                                                 : event.button.which == SDL_TOUCH_MOUSEID;
            if (fromTouch) break;
            if (event.type == SDL_MOUSEMOTION) {
                const SDL_FPoint p = toStage(event.motion.x, event.motion.y);
                stage_.pointerMove(p.x, p.y, 0, true);
                break;
            }
            // Only the left button presses and releases; motion is reported whichever buttons are
            // held.
            if (event.button.button != SDL_BUTTON_LEFT) break;
            const SDL_FPoint p = toStage(event.button.x, event.button.y);
            if (event.type == SDL_MOUSEBUTTONDOWN)
                stage_.pointerDown(p.x, p.y, 0, true);
            else
                stage_.pointerUp(p.x, p.y, 0, true);
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            int winW = 0, winH = 0;
            SDL_GetWindowSize(renderer_.window(), &winW, &winH);
            // SDL gives finger positions as fractions of the window, but toStage() expects window
            // units: 0.5 in a window 800 wide becomes 400.
            const SDL_FPoint p = toStage(event.tfinger.x * winW, event.tfinger.y * winH);
            // Called once per event, because a release also erases the finger's entry and a second
            // call would return a new id.
            const int id = fingerId(event.tfinger.fingerId, event.type == SDL_FINGERUP);
            if (event.type == SDL_FINGERDOWN)
                stage_.pointerDown(p.x, p.y, id, false);
            else if (event.type == SDL_FINGERMOTION)
                stage_.pointerMove(p.x, p.y, id, false);
            else
                stage_.pointerUp(p.x, p.y, id, false);
            break;
        }
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET:
            // The render targets' pixels are gone; their keepers draw them anew.
            display::GpuContext::recreated();
            break;
        case SDL_MOUSEWHEEL: {
            if (event.wheel.which == SDL_TOUCH_MOUSEID) break;
            double delta = event.wheel.preciseY;
            // SDL reports flipped ("natural") scrolling with the sign reversed; negating it gives
            // one meaning to the sign.
            if (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) delta = -delta;
            const SDL_FPoint p = toStage(event.wheel.mouseX, event.wheel.mouseY);
            stage_.mouseWheel(p.x, p.y, delta);
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const SDL_Keysym& k = event.key.keysym;
            const std::uint32_t code = keyCode(k.sym);
            // Keys without a code are dropped here, for key down and key up alike.
            if (code == 0) break;
            const bool shift = (k.mod & KMOD_SHIFT) != 0, ctrl = (k.mod & KMOD_CTRL) != 0, alt = (k.mod & KMOD_ALT) != 0;
            std::uint32_t charCode = 0;
            // In this range SDL's keycodes equal ASCII. Shift changes letters only: 'a' (97)
            // becomes 'A' (65), while shift with 1 stays 49. Typed text arrives separately as
            // SDL_TEXTINPUT.
            if (k.sym >= 32 && k.sym < 127) {
                charCode = static_cast<std::uint32_t>(k.sym);
                if (shift && charCode >= 'a' && charCode <= 'z') charCode -= 'a' - 'A';
            } else if (k.sym == SDLK_RETURN || k.sym == SDLK_KP_ENTER) {
                charCode = 13;
            } else if (k.sym == SDLK_BACKSPACE || k.sym == SDLK_TAB || k.sym == SDLK_ESCAPE) {
                // The SDL keycodes of these three are their control characters: 8, 9 and 27.
                charCode = static_cast<std::uint32_t>(k.sym);
            }
            if (event.type == SDL_KEYDOWN)
                stage_.keyDown(code, charCode, shift, ctrl, alt);
            else
                stage_.keyUp(code, charCode, shift, ctrl, alt);
            break;
        }
        case SDL_TEXTINPUT:
            stage_.textInput(event.text.text);
            break;
        case SDL_TEXTEDITING:
            stage_.textEditing(event.edit.text, event.edit.start, event.edit.length);
            break;
        default:
            break;
    }
}

// Letters give their upper-case code whatever the modifiers, so SDLK_c becomes 65 + 2 = 67, and
// SDLK_F5 becomes 112 + 4 = 116. The range tests rely on SDL numbering these keys without gaps. 0
// means that the key has no code.
std::uint32_t SdlInput::keyCode(SDL_Keycode key) {
    if (key >= SDLK_a && key <= SDLK_z) return static_cast<std::uint32_t>('A' + (key - SDLK_a));
    if (key >= SDLK_0 && key <= SDLK_9) return static_cast<std::uint32_t>('0' + (key - SDLK_0));
    if (key >= SDLK_F1 && key <= SDLK_F12) return 112 + static_cast<std::uint32_t>(key - SDLK_F1);
    // SDL places keypad 0 after keypad 9, so it cannot join this range and has its own case below.
    // Keypad 5 gives 97 + 4 = 101.
    if (key >= SDLK_KP_1 && key <= SDLK_KP_9) return 97 + static_cast<std::uint32_t>(key - SDLK_KP_1);
    switch (key) {
        case SDLK_BACKSPACE: return 8;
        case SDLK_TAB: return 9;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return 13;
        // Left and right modifier keys share one code, so the stage cannot tell them apart by it.
        case SDLK_LSHIFT:
        case SDLK_RSHIFT: return 16;
        case SDLK_LCTRL:
        case SDLK_RCTRL: return 17;
        case SDLK_LALT:
        case SDLK_RALT: return 18;
        case SDLK_PAUSE: return 19;
        case SDLK_CAPSLOCK: return 20;
        case SDLK_ESCAPE: return 27;
        case SDLK_SPACE: return 32;
        case SDLK_PAGEUP: return 33;
        case SDLK_PAGEDOWN: return 34;
        case SDLK_END: return 35;
        case SDLK_HOME: return 36;
        case SDLK_LEFT: return 37;
        case SDLK_UP: return 38;
        case SDLK_RIGHT: return 39;
        case SDLK_DOWN: return 40;
        case SDLK_INSERT: return 45;
        case SDLK_DELETE: return 46;
        case SDLK_KP_0: return 96;
        case SDLK_KP_MULTIPLY: return 106;
        case SDLK_KP_PLUS: return 107;
        case SDLK_KP_MINUS: return 109;
        case SDLK_KP_PERIOD: return 110;
        case SDLK_KP_DIVIDE: return 111;
        case SDLK_SEMICOLON: return 186;
        case SDLK_EQUALS: return 187;
        case SDLK_COMMA: return 188;
        case SDLK_MINUS: return 189;
        case SDLK_PERIOD: return 190;
        case SDLK_SLASH: return 191;
        case SDLK_BACKQUOTE: return 192;
        case SDLK_LEFTBRACKET: return 219;
        case SDLK_BACKSLASH: return 220;
        case SDLK_RIGHTBRACKET: return 221;
        case SDLK_QUOTE: return 222;
        default: return 0;
    }
}

void SdlInput::showCursor() {
    const display::Cursor wanted = stage_.cursor();
    if (wanted == shownCursor_) return;
    // Recorded before the cursor is made, so a failed creation is not tried again on every pump,
    // only after the wanted cursor changes.
    shownCursor_ = wanted;
    // A reference to the member, so that a cursor created below is kept for reuse and freed by the
    // destructor. Every kind other than Hand shows the arrow.
    SDL_Cursor*& cursor = wanted == display::Cursor::Hand ? hand_ : arrow_;
    if (!cursor)
        cursor = SDL_CreateSystemCursor(wanted == display::Cursor::Hand ? SDL_SYSTEM_CURSOR_HAND : SDL_SYSTEM_CURSOR_ARROW);
    if (cursor) SDL_SetCursor(cursor);
}

}  // namespace platform::render
