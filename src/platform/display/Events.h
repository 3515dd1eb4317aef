#pragma once

#include <cstdint>
#include <string>

#include "platform/core/Event.h"

namespace platform::display {

// "enterFrame": sent every frame to the objects on the stage that listen; `passedTime` in seconds.
class EnterFrameEvent : public core::Event {
public:
    static constexpr const char* ENTER_FRAME = "enterFrame";
    explicit EnterFrameEvent(double passedTime) : core::Event(ENTER_FRAME, false, passedTime), passedTime_(passedTime) {}
    double passedTime() const { return passedTime_; }

private:
    double passedTime_;
};

// "resize" of the stage: the new size of the window or screen in pixels.
class ResizeEvent : public core::Event {
public:
    static constexpr const char* RESIZE = "resize";
    ResizeEvent(double width, double height) : core::Event(RESIZE, false), width_(width), height_(height) {}
    double width() const { return width_; }
    double height() const { return height_; }

private:
    double width_, height_;
};

// "keyDown" and "keyUp" with key codes as the runtime reports them (27 Escape, 37 left arrow,
// 38 up, 39 right, 40 down, 13 Enter, 8 Backspace, letters as their capital's code).
class KeyboardEvent : public core::Event {
public:
    static constexpr const char* KEY_DOWN = "keyDown";
    static constexpr const char* KEY_UP = "keyUp";
    KeyboardEvent(std::string type, std::uint32_t keyCode, std::uint32_t charCode = 0, bool shiftKey = false,
                  bool ctrlKey = false, bool altKey = false)
        : core::Event(std::move(type), false, keyCode),
          keyCode_(keyCode),
          charCode_(charCode),
          shift_(shiftKey),
          ctrl_(ctrlKey),
          alt_(altKey) {}
    std::uint32_t keyCode() const { return keyCode_; }
    std::uint32_t charCode() const { return charCode_; }
    bool shiftKey() const { return shift_; }
    bool ctrlKey() const { return ctrl_; }
    bool altKey() const { return alt_; }

private:
    std::uint32_t keyCode_, charCode_;
    bool shift_, ctrl_, alt_;
};

// Text for the focused text control: "textInput" carries committed UTF-8 text; "textEditing"
// carries the IME's composition (text not yet committed) with the cursor's place in it.
class TextInputEvent : public core::Event {
public:
    static constexpr const char* TEXT_INPUT = "textInput";
    static constexpr const char* TEXT_EDITING = "textEditing";
    TextInputEvent(std::string type, std::string text, int start = 0, int length = 0)
        : core::Event(std::move(type), false), text_(std::move(text)), start_(start), length_(length) {}
    const std::string& text() const { return text_; }
    int start() const { return start_; }
    int length() const { return length_; }

private:
    std::string text_;
    int start_, length_;
};

// "mouseWheel" at a stage point; positive `delta` scrolls up (away from the user).
class WheelEvent : public core::Event {
public:
    static constexpr const char* MOUSE_WHEEL = "mouseWheel";
    WheelEvent(double stageX, double stageY, double delta)
        : core::Event(MOUSE_WHEEL, true), stageX_(stageX), stageY_(stageY), delta_(delta) {}
    double stageX() const { return stageX_; }
    double stageY() const { return stageY_; }
    double delta() const { return delta_; }

private:
    double stageX_, stageY_, delta_;
};

}  // namespace platform::display
