#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "platform/canvas/DisplayNode.h"
#include "platform/canvas/TextFormat.h"
#include "platform/controls/Control.h"
#include "platform/controls/Label.h"
#include "platform/controls/TextFieldTextRenderer.h"

namespace platform::display {
class TouchEvent;
class Touch;
}  // namespace platform::display

namespace platform::controls {

// The four looks of a button.
enum class ButtonState { Up, Down, Hover, Disabled };
// "up", "down", "hover", "disabled".
const char* toString(ButtonState state);

enum class HorizontalAlign { Left, Center, Right };

// A push button with a skin per state, an optional label and icon.
//
// States: up; down while a touch that began on it is over it; hover while a mouse pointer is over
// it (never from a finger); disabled while `isEnabled` is off. One skin display object per state
// is shown at a time; a state without its own skin shows the up skin. Skins are stretched to the
// button's size; without an explicit size the button takes the up skin's size, grown to hold its
// content and paddings.
//
// Label: drawn by a text renderer that `labelFactory` makes (a TextFieldTextRenderer by default,
// word wrap on). The label format and the label shadows of the state shown replace the
// renderer's own; a state without its own takes the default ones, else the up state's, else
// what the renderer came with. Icons per state fall back to the up icon. Content (icon, then label) is aligned by
// `horizontalAlign` inside the paddings and centred vertically; `labelOffsetX/Y` and
// `iconOffsetX/Y` move each after that.
//
// "triggered" is dispatched when a touch that began on the enabled button ends over it, unless
// a scroller claimed the touch (a drag). The hit area is the button's box, grown about its centre
// to `minTouchWidth` x `minTouchHeight`. With `useHandCursor` the stage shows the hand cursor
// while a mouse is over the enabled button.
class Button : public Control {
public:
    static constexpr const char* TRIGGERED = "triggered";

    Button();
    ~Button() override;

    const std::string& label() const { return label_; }
    // A skin may rewrite the text it is given (upper case, for one).
    virtual void label(std::string text);
    void labelFactory(Label::TextRendererFactory f);
    // The label's renderer; nullptr until the first validation with a label.
    const std::shared_ptr<TextFieldTextRenderer>& labelRenderer() const { return labelRenderer_; }

    // The skin of a state (nullptr: none of its own). Setting one releases the one it replaces
    // (disposing it unless another state still shows it).
    const std::shared_ptr<DisplayObject>& skin(ButtonState state) const { return skins_[index(state)]; }
    void skin(ButtonState state, std::shared_ptr<DisplayObject> skin);
    // The skin shown now (after validation).
    std::shared_ptr<DisplayObject> currentSkin() const;

    const std::optional<canvas::TextFormat>& labelFormat(ButtonState state) const { return formats_[index(state)]; }
    void labelFormat(ButtonState state, canvas::TextFormat format);
    const std::optional<canvas::TextFormat>& defaultLabelFormat() const { return defaultFormat_; }
    void defaultLabelFormat(canvas::TextFormat format);
    // Whether any label format is set (by the screen or the theme).
    bool hasLabelFormat() const;

    const std::optional<canvas::DisplayNode::Filters>& labelShadows(ButtonState state) const {
        return shadows_[index(state)];
    }
    void labelShadows(ButtonState state, canvas::DisplayNode::Filters shadows);
    void defaultLabelShadows(canvas::DisplayNode::Filters shadows);

    const std::shared_ptr<DisplayObject>& icon(ButtonState state) const { return icons_[index(state)]; }
    void icon(ButtonState state, std::shared_ptr<DisplayObject> icon);
    std::shared_ptr<DisplayObject> currentIcon() const;

    double iconOffsetX() const { return iconOffsetX_; }
    void iconOffsetX(double v);
    double iconOffsetY() const { return iconOffsetY_; }
    void iconOffsetY(double v);
    double labelOffsetX() const { return labelOffsetX_; }
    void labelOffsetX(double v);
    double labelOffsetY() const { return labelOffsetY_; }
    void labelOffsetY(double v);
    HorizontalAlign horizontalAlign() const { return hAlign_; }
    void horizontalAlign(HorizontalAlign a);
    // Space between the icon and the label.
    double gap() const { return gap_; }
    void gap(double v);

    double minTouchWidth() const { return minTouchWidth_; }
    void minTouchWidth(double v) { minTouchWidth_ = v; }
    double minTouchHeight() const { return minTouchHeight_; }
    void minTouchHeight(double v) { minTouchHeight_ = v; }
    // The area that takes touches, in local coordinates.
    Rectangle hitArea();

    bool useHandCursor() const { return handCursor_; }
    void useHandCursor(bool on) { handCursor_ = on; }

    ButtonState currentState() const { return state_; }

    using Control::isEnabled;
    void isEnabled(bool on) override;

    DisplayObject* hitTest(const Point& local, bool forTouch = false) override;
    void dispose() override;

protected:
    void initialize() override;
    void draw() override;
    Point measure() override;
    // Changes the state shown (and redraws when it changed).
    void changeState(ButtonState state);

private:
    static std::size_t index(ButtonState s) { return static_cast<std::size_t>(s); }
    void onTouch(const display::TouchEvent& event);
    bool isOver(const display::Touch& touch);
    void showCursor(bool hand);
    void releaseSkin(const std::shared_ptr<DisplayObject>& old);
    void releaseIcon(const std::shared_ptr<DisplayObject>& old);
    void ensureLabelRenderer();
    Point contentSize(double maxLabelWidth);

    std::string label_;
    Label::TextRendererFactory labelFactory_;
    std::shared_ptr<TextFieldTextRenderer> labelRenderer_;
    Point labelSize_;
    // What the factory's renderer came with, for states that set nothing.
    canvas::TextFormat startingFormat_;
    canvas::DisplayNode::Filters startingShadows_;
    std::array<std::shared_ptr<DisplayObject>, 4> skins_;
    std::array<Point, 4> skinSizes_;
    std::array<std::optional<canvas::TextFormat>, 4> formats_;
    std::optional<canvas::TextFormat> defaultFormat_;
    std::array<std::optional<canvas::DisplayNode::Filters>, 4> shadows_;
    std::optional<canvas::DisplayNode::Filters> defaultShadows_;
    std::array<std::shared_ptr<DisplayObject>, 4> icons_;
    double iconOffsetX_ = 0, iconOffsetY_ = 0, labelOffsetX_ = 0, labelOffsetY_ = 0;
    HorizontalAlign hAlign_ = HorizontalAlign::Center;
    double gap_ = 4;
    double minTouchWidth_ = 0, minTouchHeight_ = 0;
    bool handCursor_ = false;
    bool cursorShown_ = false;
    ButtonState state_ = ButtonState::Up;
    int touchId_ = -1;
};

}  // namespace platform::controls
