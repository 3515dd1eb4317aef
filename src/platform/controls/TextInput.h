#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/canvas/GpuTextField.h"
#include "platform/canvas/TextFormat.h"
#include "platform/controls/Control.h"
#include "platform/controls/TextEditor.h"
#include "platform/core/EventDispatcher.h"
#include "platform/display/Quad.h"

namespace platform::display {
class KeyboardEvent;
class TextInputEvent;
class TouchEvent;
}  // namespace platform::display

namespace platform::controls {

// A one-line text entry with the runtime's own editing: caret, selection, the editing keys and
// text from the system's text input (IME-safe UTF-8).
//
// Focus: a touch on the input gives it the stage's focus (the stage sends text to the focused
// object); a touch that begins anywhere else, disabling it or taking it off the stage takes the
// focus away. "focusIn" and "focusOut" mark the changes. `setFocus` before the input is on the
// stage gives it the focus when it arrives.
//
// Editing: committed text ("textInput") replaces the selection, filtered by `restrict` and cut
// to `maxChars`; the IME's composition ("textEditing") is shown at the caret, underlined, and
// changes nothing until it is committed. Keys while focused: Backspace, Delete, Left and Right
// (Shift extends the selection), Home, End, Ctrl+A; Enter dispatches "enter". Keys are heard
// as the whole display tree hears them: the stage's own listeners still get every key.
// "change" is dispatched once for every edit that changed the text, and when `text` is set
// to another text.
//
// Look: background skins (focused and disabled ones fall back to the normal one), the text
// inside the paddings, the prompt in its own format while the text is empty. The theme fills
// in what is not set.
class TextInput : public Control {
public:
    static constexpr const char* CHANGE = "change";
    static constexpr const char* ENTER = "enter";
    static constexpr const char* FOCUS_IN = "focusIn";
    static constexpr const char* FOCUS_OUT = "focusOut";

    TextInput();
    ~TextInput() override;

    std::string text() const { return editor_.text(); }
    void text(const std::string& utf8);
    // The number of characters (code points).
    int length() const { return editor_.length(); }
    const std::string& prompt() const { return prompt_; }
    void prompt(std::string v);

    int maxChars() const { return editor_.maxChars(); }
    void maxChars(int n) { editor_.maxChars(n); }
    const std::optional<std::string>& restrict() const { return editor_.restrict(); }
    void restrict(std::optional<std::string> pattern) { editor_.restrict(std::move(pattern)); }

    const canvas::TextFormat& textFormat() const { return format_; }
    void textFormat(canvas::TextFormat f);
    const canvas::TextFormat& promptFormat() const { return promptFormat_; }
    void promptFormat(canvas::TextFormat f);
    bool hasTextFormat() const { return hasFormat_; }
    bool hasPromptFormat() const { return hasPromptFormat_; }
    std::uint32_t selectionColor() const { return selectionColor_; }
    void selectionColor(std::uint32_t rgb);

    const std::shared_ptr<DisplayObject>& backgroundSkin() const { return background_; }
    void backgroundSkin(std::shared_ptr<DisplayObject> skin);
    const std::shared_ptr<DisplayObject>& backgroundFocusedSkin() const { return focusedBackground_; }
    void backgroundFocusedSkin(std::shared_ptr<DisplayObject> skin);
    const std::shared_ptr<DisplayObject>& backgroundDisabledSkin() const { return disabledBackground_; }
    void backgroundDisabledSkin(std::shared_ptr<DisplayObject> skin);
    // The background shown now (after validation).
    std::shared_ptr<DisplayObject> currentBackground() const;


    int caretIndex() const { return editor_.caretIndex(); }
    int selectionBeginIndex() const { return editor_.selectionBeginIndex(); }
    int selectionEndIndex() const { return editor_.selectionEndIndex(); }
    std::string selectedText() const { return editor_.selectedText(); }
    // Selects the characters from `begin` to `end` (code points); the caret goes to `end`.
    void selectRange(int begin, int end);
    // The IME's composition not yet committed.
    const std::string& composition() const { return composition_; }

    bool hasFocus() const { return focused_; }
    void setFocus();
    void clearFocus();

    using Control::isEnabled;
    void isEnabled(bool on) override;

    // Where the caret stands, in the input's coordinates (a line's height, no width).
    Rectangle caretBounds();
    // Whether the caret is drawn now (it blinks while the input has the focus).
    bool caretVisible() const;

    void dispose() override;

protected:
    void initialize() override;
    void draw() override;
    Point measure() override;

    bool multiline() const { return editor_.multiline(); }
    void multiline(bool on) { editor_.multiline(on); }
    // Extra inset of the text inside the padded view (the text area's inner padding).
    double innerPadding() const { return innerPadding_; }
    void innerPadding(double v);
    // Lays out the text field for the view's size; the area's version wraps and grows downwards.
    virtual void layoutField(double viewWidth, double viewHeight);
    // Keys the input did not handle itself (the area's up and down arrows); returns whether handled.
    virtual bool handleKey(std::uint32_t keyCode, bool shift, bool ctrl);
    // The character index at a point of the text field's coordinates.
    int indexAt(const Point& fieldPoint);
    // The caret's rectangle for an index of the shown text, in the text field's coordinates.
    Rectangle caretRectInField(int shownIndex);
    // Moves the caret to the line above or below (the area), keeping its x.
    void moveLine(int direction, bool extend);
    // Scroll offsets of the text inside the view.
    double scrollX_ = 0;
    double scrollY_ = 0;
    std::shared_ptr<canvas::GpuTextField> field_;
    TextEditor editor_;

    // After a change of text, caret or selection: redraws soon, shows the caret and dispatches
    // "change" when the text changed.
    void edited(bool textChanged);

private:
    void onTouch(const display::TouchEvent& event);
    void onKey(const display::KeyboardEvent& event);
    void onText(const display::TextInputEvent& event);
    void onFrame(double seconds);
    void takeFocus();
    void listenToStage();
    void stopListeningToStage();
    void keepCaretInView(double viewWidth, double viewHeight);
    // The first and the end index of the line that holds `index` (of the shown text).
    std::pair<int, int> lineAround(int index);
    std::u32string shownChars() const;
    int shownCaret() const;
    void cacheCharRects();
    double emptyLineHeight();
    void placeSelection(const std::u32string& shown);
    void swapBackground(std::shared_ptr<DisplayObject>& slot, std::shared_ptr<DisplayObject> skin);

    std::string prompt_;
    canvas::TextFormat format_;
    canvas::TextFormat promptFormat_;
    bool hasFormat_ = false;
    bool hasPromptFormat_ = false;
    std::uint32_t selectionColor_ = 0xA8CEFF;
    std::shared_ptr<DisplayObject> background_, focusedBackground_, disabledBackground_;
    double innerPadding_ = 0;

    std::shared_ptr<display::Sprite> view_;
    std::shared_ptr<display::Sprite> selectionLayer_;
    std::shared_ptr<display::Quad> caret_;
    std::shared_ptr<display::Quad> compositionLine_;
    std::shared_ptr<canvas::GpuTextField> promptField_;
    std::string composition_;
    int compositionCursor_ = 0;

    // The boxes of the shown characters in the field, made when first needed after a layout.
    std::vector<Rectangle> charRects_;
    bool charRectsValid_ = false;
    std::string shownText_;
    double emptyLineHeight_ = -1;

    bool focused_ = false;
    bool focusWanted_ = false;
    bool revealCaret_ = true;
    Point backgroundSize_;
    double blink_ = 0;
    int touchId_ = -1;
    std::weak_ptr<DisplayObject> focusStage_;
    core::ListenerId stageTouchListener_ = 0;
};

}  // namespace platform::controls
