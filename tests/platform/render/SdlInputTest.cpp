/*
 * Feeds hand-made SDL events to SdlInput::handle() and checks what comes out at the far end:
 * touch, key, text and wheel events on the display objects, activation events and the quit
 * callback of the application, and the GPU context's generation. The fixture's listener turns
 * touches on one quad into log lines with stage coordinates. No real device or event queue is
 * involved, so the order of the calls is the order of the input.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/display/Events.h"
#include "platform/display/GpuContext.h"
#include "platform/display/Quad.h"
#include "platform/display/TouchEvent.h"
#include "platform/render/SdlInput.h"

using namespace platform;
using namespace platform::render;

namespace {

// SDL events handed to the input layer of an off-screen window twice the stage's size, so that
// window coordinates are halved on the way to the stage.
class SdlInputTest : public ::testing::Test {
protected:
    SdlInputTest()
        : renderer(RendererOptions{TargetKind::Headless, 400, 200}),
          stage(std::make_shared<display::Stage>(200, 100)),
          input(renderer, *stage, rt) {
        // The quad covers 20 to 70 in both directions on the stage, which is 40 to 140 in window
        // coordinates.
        target = stage->addChild(std::make_shared<display::Quad>(50, 50));
        target->x(20);
        target->y(20);
        target->addEventListener(display::TouchEvent::TOUCH, [this](core::Event& e) {
            const auto& te = static_cast<display::TouchEvent&>(e);
            // Touches that are not on the quad give null here and leave no line in the log.
            if (const display::Touch* t = te.getTouch(target.get())) {
                log.push_back(std::string(display::toString(t->phase())) + (t->isMouse() ? " mouse " : " finger ") +
                              std::to_string(int(t->globalX())) + "," + std::to_string(int(t->globalY())));
            }
        });
    }

    void mouse(Uint32 type, int x, int y) {
        // Zeroing the event leaves the mouse id at 0, which differs from SDL_TOUCH_MOUSEID, so it
        // counts as a real mouse.
        SDL_Event e{};
        e.type = type;
        // Motion and button events keep their coordinates in different members of the SDL_Event
        // union, so the type decides which to fill.
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x;
            e.button.y = y;
        }
        input.handle(e);
    }

    // Members are built in the order of their declaration, whatever the initialiser list says. The
    // input layer takes the runtime, the renderer and the stage, so these three must come before
    // it.
    core::Runtime rt{core::ClockKind::Virtual};
    Renderer renderer;
    std::shared_ptr<display::Stage> stage;
    SdlInput input;
    std::shared_ptr<display::Quad> target;
    std::vector<std::string> log;
};

}  // namespace

TEST_F(SdlInputTest, MouseAndFingersBecomeStagePointers) {
    // Window (60, 60) is halved to (30, 30), which lies on the quad.
    mouse(SDL_MOUSEMOTION, 60, 60);
    mouse(SDL_MOUSEBUTTONDOWN, 60, 60);
    mouse(SDL_MOUSEMOTION, 80, 70);
    mouse(SDL_MOUSEBUTTONUP, 80, 70);
    mouse(SDL_MOUSEMOTION, 380, 190);  // the released mouse hovers on until it moves off
    // SDL's mouse copy of a finger is skipped; the finger itself counts, in window fractions.
    SDL_Event copy{};
    copy.type = SDL_MOUSEBUTTONDOWN;
    copy.button.which = SDL_TOUCH_MOUSEID;
    copy.button.button = SDL_BUTTON_LEFT;
    // The copy would land on the quad at (50, 50), so it would show up in the log if it were not
    // skipped.
    copy.button.x = 100;
    copy.button.y = 100;
    input.handle(copy);
    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    finger.tfinger.fingerId = 77;
    // Fractions of the 400 x 200 window: 0.25 * 400 = 100 and 0.5 * 200 = 100, halved to (50, 50)
    // on the stage.
    finger.tfinger.x = 0.25f;
    finger.tfinger.y = 0.5f;
    input.handle(finger);
    finger.type = SDL_FINGERUP;
    input.handle(finger);
    EXPECT_EQ(log, (std::vector<std::string>{"hover mouse 30,30", "began mouse 30,30", "moved mouse 40,35",
                                             "ended mouse 40,35", "began finger 50,50", "ended finger 50,50"}));
}

TEST_F(SdlInputTest, KeysTextAndWheelReachTheStage) {
    std::vector<std::string> got;
    stage->addEventListener(display::KeyboardEvent::KEY_DOWN, [&](core::Event& e) {
        const auto& k = static_cast<display::KeyboardEvent&>(e);
        got.push_back("down " + std::to_string(k.keyCode()) + "/" + std::to_string(k.charCode()) + (k.shiftKey() ? " shift" : ""));
    });
    stage->addEventListener(display::KeyboardEvent::KEY_UP, [&](core::Event& e) {
        got.push_back("up " + std::to_string(static_cast<display::KeyboardEvent&>(e).keyCode()));
    });
    // Typed text carries no position and goes to the focused object, so the quad needs the focus
    // before its listener can hear any.
    stage->focus(target);
    target->addEventListener(display::TextInputEvent::TEXT_INPUT, [&](core::Event& e) {
        got.push_back("text " + static_cast<display::TextInputEvent&>(e).text());
    });
    target->addEventListener(display::WheelEvent::MOUSE_WHEEL, [&](core::Event& e) {
        got.push_back("wheel " + std::to_string(int(static_cast<display::WheelEvent&>(e).delta())));
    });
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    // SDLK_a is the small letter's code 97, while the stage is to see key code 65, that of the
    // capital.
    e.key.keysym.sym = SDLK_a;
    e.key.keysym.mod = KMOD_LSHIFT;
    input.handle(e);
    e.type = SDL_KEYUP;
    input.handle(e);
    // The members of SDL_Event share their memory, so it is zeroed before another kind is filled
    // in; otherwise bytes of the key event would remain.
    e = SDL_Event{};
    e.type = SDL_TEXTINPUT;
    SDL_strlcpy(e.text.text, "\xC3\xA9t\xC3\xA9", sizeof e.text.text);
    input.handle(e);
    e = SDL_Event{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.preciseY = 2;
    // The wheel event goes to what lies under the pointer: (60, 60) is (30, 30) on the stage, on
    // the quad.
    e.wheel.mouseX = 60;
    e.wheel.mouseY = 60;
    input.handle(e);
    EXPECT_EQ(got, (std::vector<std::string>{"down 65/65 shift", "up 65", "text \xC3\xA9t\xC3\xA9", "wheel 2"}));

    struct Key {
        SDL_Keycode sdl;
        std::uint32_t code;
    };
    // SDL's own values often differ from the codes expected: SDLK_z is 122 but gives 90, and
    // SDLK_DELETE is 127 but gives 46. The arrows and F1 have large SDL values built from
    // scancodes and need a mapping as well.
    for (const Key& k : {Key{SDLK_ESCAPE, 27}, Key{SDLK_LEFT, 37}, Key{SDLK_UP, 38}, Key{SDLK_RIGHT, 39},
                         Key{SDLK_DOWN, 40}, Key{SDLK_RETURN, 13}, Key{SDLK_BACKSPACE, 8}, Key{SDLK_SPACE, 32},
                         Key{SDLK_z, 90}, Key{SDLK_7, 55}, Key{SDLK_F1, 112}, Key{SDLK_DELETE, 46}})
        EXPECT_EQ(SdlInput::keyCode(k.sdl), k.code) << k.sdl;
}

TEST_F(SdlInputTest, FocusAndMinimiseDeactivateTheRuntime) {
    std::vector<std::string> got;
    rt.addEventListener(core::Runtime::ACTIVATE, [&] { got.push_back("activate"); });
    rt.addEventListener(core::Runtime::DEACTIVATE, [&] { got.push_back("deactivate"); });
    bool quit = false;
    input.onQuit([&] { quit = true; });
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    // Five window events give three notifications, since one is sent just when the state changes:
    // minimising a window that has already lost the focus adds nothing, and restoring and
    // regaining the focus together activate once.
    for (Uint8 w : {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED,
                    SDL_WINDOWEVENT_FOCUS_GAINED, SDL_WINDOWEVENT_MINIMIZED}) {
        e.window.event = w;
        input.handle(e);
    }
    EXPECT_EQ(got, (std::vector<std::string>{"deactivate", "activate", "deactivate"}));
    EXPECT_FALSE(quit);
    e.window.event = SDL_WINDOWEVENT_CLOSE;
    input.handle(e);
    EXPECT_TRUE(quit);
}

TEST_F(SdlInputTest, ALostRenderTargetOrDeviceStartsANewGpuContext) {
    // The generation is static and outlives a single test, so it is compared with its value at the
    // start rather than with a fixed number.
    const std::uint64_t before = display::GpuContext::generation();
    SDL_Event e{};
    for (Uint32 type : {Uint32{SDL_RENDER_TARGETS_RESET}, Uint32{SDL_RENDER_DEVICE_RESET}}) {
        e.type = type;
        input.handle(e);
    }
    // Both kinds of loss count, one step each.
    EXPECT_EQ(display::GpuContext::generation(), before + 2);
}
