#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Touch.h"

namespace platform::display {

// The shape the system pointer should take; the window shows what the stage asks for.
enum class Cursor { Auto, Arrow, Hand };

// The root of the display tree: the design stage (1100 x 724 on phones) with its background colour.
// It cannot be moved; the renderer fits it into the window.
//
// Input arrives as plain calls in stage coordinates, whether from SDL, an input script or a test:
// pointer down / move / up (from a mouse or a finger, with an id per finger), the mouse wheel,
// keys, and text for the focused text control. See docs/design.md for the touch rules.
class Stage : public DisplayObjectContainer {
public:
    static constexpr const char* RESIZE = "resize";
    // Heard on the stage for every pointer release anywhere, even off the stage's objects; it
    // comes before the touch's ENDED. Data: the Point of the release in stage coordinates.
    static constexpr const char* POINTER_UP = "pointerUp";

    explicit Stage(double width, double height, std::uint32_t color = 0x000000);

    double stageWidth() const { return stageWidth_; }
    double stageHeight() const { return stageHeight_; }
    // Changes the design size and dispatches "resize" (ResizeEvent) when it changed.
    void resize(double width, double height);
    std::uint32_t color() const { return color_; }
    void color(std::uint32_t rgb) { color_ = rgb & 0xffffff; }

    // Sends "enterFrame" (EnterFrameEvent, seconds) to every object on the stage that listens.
    void advanceTime(double passedSeconds);

    // The topmost touchable object under a point; the stage itself inside its area when no
    // child is hit; nullptr outside the stage.
    DisplayObject* hitTest(const Point& local, bool forTouch = false) override;

    // --- input ---
    void pointerDown(double x, double y, int id = 0, bool fromMouse = true);
    void pointerMove(double x, double y, int id = 0, bool fromMouse = true);
    void pointerUp(double x, double y, int id = 0, bool fromMouse = true);
    // The mouse has left the window: a hovered object hears its leave event.
    void pointerLeave();
    void mouseWheel(double x, double y, double delta);
    void keyDown(std::uint32_t keyCode, std::uint32_t charCode = 0, bool shift = false, bool ctrl = false,
                 bool alt = false);
    void keyUp(std::uint32_t keyCode, std::uint32_t charCode = 0, bool shift = false, bool ctrl = false,
               bool alt = false);
    void textInput(const std::string& utf8);
    void textEditing(const std::string& utf8, int start, int length);
    // The touches in progress (down or hovering).
    int numTouches() const { return static_cast<int>(touches_.size()); }

    // The object that receives text input ("textInput" and "textEditing"); held weakly.
    std::shared_ptr<DisplayObject> focus() const { return focus_.lock(); }
    void focus(const std::shared_ptr<DisplayObject>& object) { focus_ = object; }

    Cursor cursor() const { return cursor_; }
    void cursor(Cursor c) { cursor_ = c; }

    Stage* asStage() override { return this; }

private:
    void dispatchTouch(const std::shared_ptr<DisplayObject>& target);
    std::shared_ptr<DisplayObject> hitAt(double x, double y);
    void hoverTo(Touch& touch, const std::shared_ptr<DisplayObject>& target);
    void markStationary(int exceptId);

    double stageWidth_, stageHeight_;
    std::uint32_t color_;
    std::map<int, Touch> touches_;
    std::weak_ptr<DisplayObject> focus_;
    Cursor cursor_ = Cursor::Auto;
    bool shift_ = false, ctrl_ = false;
    std::vector<std::shared_ptr<DisplayObject>> frameTargets_;
};

}  // namespace platform::display
