/*
 * Runs an editable text control: touch, key and text input events change a TextEditor, and draw()
 * turns that model into a text field, selection quads, a caret and a composition underline. The
 * handlers finish in edited(), which restarts the blink, requests a redraw and reports a changed
 * text. Uncommitted IME text lives in composition_ beside the model and is merged in only for
 * display, so indexes of the shown text match the editor's only while composition_ is empty. Hit
 * testing and line lookup read character boxes cached from the last layout, so callers run
 * validate() first. Focus is held both in focused_ and on the stage, and takeFocus() and
 * clearFocus() keep the two in step.
 */
#include "platform/controls/TextInput.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/canvas/TextField.h"
#include "platform/controls/TextFieldTextRenderer.h"
#include "platform/controls/Theme.h"
#include "platform/display/Events.h"
#include "platform/display/Stage.h"
#include "platform/display/TouchEvent.h"

namespace platform::controls {

using canvas::TextField;
using display::KeyboardEvent;
using display::TextInputEvent;
using display::TouchEvent;
using display::TouchPhase;

namespace {
constexpr std::uint32_t KEY_BACKSPACE = 8;
constexpr std::uint32_t KEY_ENTER = 13;
constexpr std::uint32_t KEY_END = 35;
constexpr std::uint32_t KEY_HOME = 36;
constexpr std::uint32_t KEY_LEFT = 37;
constexpr std::uint32_t KEY_RIGHT = 39;
constexpr std::uint32_t KEY_DELETE = 46;
constexpr std::uint32_t KEY_A = 65;
// The caret shows for half a second and hides for half a second while the input has the focus.
constexpr double BLINK_PERIOD = 1.0;
}  // namespace

TextInput::TextInput()
    : field_(std::make_shared<canvas::GpuTextField>(0, 0)),
      view_(std::make_shared<display::Sprite>()),
      selectionLayer_(std::make_shared<display::Sprite>()),
      caret_(std::make_shared<display::Quad>(1, 1, 0x000000)),
      compositionLine_(std::make_shared<display::Quad>(1, 1, 0x000000)),
      promptField_(std::make_shared<canvas::GpuTextField>(0, 0)) {
    // The view takes no touches, so they land on the input itself. The order of the children is
    // the drawing order: selection behind the text, caret in front of it.
    view_->touchable(false);
    view_->addChild(selectionLayer_);
    view_->addChild(promptField_);
    view_->addChild(field_);
    view_->addChild(compositionLine_);
    view_->addChild(caret_);
    addChild(view_);
    caret_->visible(false);
    compositionLine_->visible(false);

    addEventListener(TouchEvent::TOUCH, [this](core::Event& e) { onTouch(static_cast<TouchEvent&>(e)); });
    addEventListener(KeyboardEvent::KEY_DOWN, [this](core::Event& e) { onKey(static_cast<KeyboardEvent&>(e)); });
    addEventListener(TextInputEvent::TEXT_INPUT, [this](core::Event& e) { onText(static_cast<TextInputEvent&>(e)); });
    // Composition and committed text share one handler, which tells them apart by the event's
    // type.
    addEventListener(TextInputEvent::TEXT_EDITING,
                     [this](core::Event& e) { onText(static_cast<TextInputEvent&>(e)); });
    addEventListener(display::EnterFrameEvent::ENTER_FRAME, [this](core::Event& e) {
        onFrame(static_cast<display::EnterFrameEvent&>(e).passedTime());
    });
    addEventListener(ADDED_TO_STAGE, [this] {
        if (focusWanted_) takeFocus();
    });
    addEventListener(REMOVED_FROM_STAGE, [this] {
        // clearFocus() also drops a pending focus request, so the request is saved and put back;
        // an input that is waiting for focus still gets it when it is next added to a stage.
        bool wanted = focusWanted_;
        clearFocus();
        focusWanted_ = wanted;
    });
}

// The stage listener captures a bare `this` and the stage can outlive the input, so the listener
// has to go before the object does.
TextInput::~TextInput() { stopListeningToStage(); }

void TextInput::text(const std::string& utf8) {
    // Setting the same text again does nothing: no event, and a running composition stays.
    if (!editor_.text(utf8)) return;
    // The composition was placed at a selection of the old text, so it is dropped together with
    // that text.
    composition_.clear();
    edited(true);
}

void TextInput::prompt(std::string v) { set(prompt_, v); }

void TextInput::textFormat(canvas::TextFormat f) {
    format_ = std::move(f);
    hasFormat_ = true;
    // The cached height belongs to the old format; a negative value makes emptyLineHeight()
    // measure again.
    emptyLineHeight_ = -1;
    invalidate();
}

void TextInput::promptFormat(canvas::TextFormat f) {
    promptFormat_ = std::move(f);
    hasPromptFormat_ = true;
    invalidate();
}

void TextInput::selectionColor(std::uint32_t rgb) {
    // Keeps the low 24 bits, so 0xFFA8CEFF is stored as 0xA8CEFF.
    selectionColor_ = rgb & 0xFFFFFF;
    invalidate();
}

// Puts a skin into one of the three background slots. One object may fill several slots, so it is
// added as a child only once and removed only when no slot holds it any more.
void TextInput::swapBackground(std::shared_ptr<DisplayObject>& slot, std::shared_ptr<DisplayObject> skin) {
    if (slot == skin) return;
    std::shared_ptr<DisplayObject> old = std::move(slot);
    slot = std::move(skin);
    if (slot) {
        slot->touchable(false);
        // Index 0 keeps the skins behind the view.
        if (slot->parent() != this) addChildAt(slot, 0);
    }
    if (old && old != background_ && old != focusedBackground_ && old != disabledBackground_)
        removeChild(old.get(), true);
    invalidate();
}

void TextInput::backgroundSkin(std::shared_ptr<DisplayObject> skin) {
    // The size is read before the skin is moved away and before draw() stretches it to the
    // control, because measure() uses it as the smallest size.
    if (skin) backgroundSize_ = {skin->width(), skin->height()};
    swapBackground(background_, std::move(skin));
}

void TextInput::backgroundFocusedSkin(std::shared_ptr<DisplayObject> skin) {
    swapBackground(focusedBackground_, std::move(skin));
}

void TextInput::backgroundDisabledSkin(std::shared_ptr<DisplayObject> skin) {
    swapBackground(disabledBackground_, std::move(skin));
}

std::shared_ptr<DisplayObject> TextInput::currentBackground() const {
    // Disabled wins over focused, and a state without a skin of its own falls through to the
    // normal one.
    if (!isEnabled() && disabledBackground_) return disabledBackground_;
    if (focused_ && focusedBackground_) return focusedBackground_;
    return background_;
}

void TextInput::innerPadding(double v) { set(innerPadding_, v); }

void TextInput::selectRange(int begin, int end) {
    editor_.selectRange(begin, end);
    edited(false);
}

// The common end of an edit or caret move. Zeroing blink_ starts the visible half of the blink, so
// the caret doesn't vanish while the user types, and revealCaret_ lets the next draw scroll to it.
// Pass false for pure caret or selection moves, so that listeners of CHANGE hear only about text.
void TextInput::edited(bool textChanged) {
    blink_ = 0;
    revealCaret_ = true;
    invalidate();
    if (textChanged) dispatchEventWith(CHANGE);
}

// --- focus ---

void TextInput::setFocus() {
    // A disabled input drops the request instead of remembering it for later.
    if (!isEnabled()) return;
    takeFocus();
}

void TextInput::takeFocus() {
    display::Stage* s = stage();
    if (!s) {
        // Without a stage there is nothing to focus; the ADDED_TO_STAGE listener calls here again.
        focusWanted_ = true;
        return;
    }
    focusWanted_ = false;
    // Both sides must agree before the call is skipped. If the stage's focus has moved on while
    // focused_ is still set, the input takes it back.
    if (focused_ && s->focus().get() == this) return;
    std::shared_ptr<DisplayObject> current = s->focus();
    // The previous input is told first, so its FOCUS_OUT comes before this one's FOCUS_IN and two
    // inputs don't both show a caret.
    if (current && current.get() != this)
        if (auto* other = dynamic_cast<TextInput*>(current.get())) other->clearFocus();
    s->focus(self());
    // The state is complete before FOCUS_IN goes out, so a listener already sees hasFocus() as
    // true.
    focused_ = true;
    focusStage_ = s->self();
    listenToStage();
    edited(false);
    dispatchEventWith(FOCUS_IN);
}

void TextInput::clearFocus() {
    focusWanted_ = false;
    if (!focused_) return;
    // Cleared before anything else, so a nested call from a listener returns at once and FOCUS_OUT
    // is sent once per loss.
    focused_ = false;
    touchId_ = -1;
    // Must come before focusStage_ is reset, since the stage is needed to remove the listener.
    stopListeningToStage();
    if (auto s = std::static_pointer_cast<display::Stage>(focusStage_.lock()))
        if (s->focus().get() == this) s->focus(nullptr);
    focusStage_.reset();
    // Uncommitted IME text is discarded, not inserted.
    composition_.clear();
    invalidate();
    dispatchEventWith(FOCUS_OUT);
}

void TextInput::listenToStage() {
    // Removing an earlier listener first keeps at most one registered, whose id is the one in
    // stageTouchListener_.
    stopListeningToStage();
    auto s = focusStage_.lock();
    if (!s) return;
    // A touch that begins anywhere outside the input takes the focus away.
    stageTouchListener_ = s->addEventListener(TouchEvent::TOUCH, [this](core::Event& e) {
        for (const display::Touch& t : static_cast<TouchEvent&>(e).touches()) {
            if (t.phase() != TouchPhase::BEGAN) continue;
            auto target = t.target();
            if (!target || !contains(target.get())) {
                clearFocus();
                return;
            }
        }
    });
}

void TextInput::stopListeningToStage() {
    // Zero means that no listener is registered, which makes repeated calls harmless.
    if (stageTouchListener_ == 0) return;
    if (auto s = focusStage_.lock()) s->removeEventListener(TouchEvent::TOUCH, stageTouchListener_);
    stageTouchListener_ = 0;
}

void TextInput::isEnabled(bool on) {
    Control::isEnabled(on);
    if (!on) clearFocus();
}

// --- input ---

void TextInput::onTouch(const TouchEvent& event) {
    if (!isEnabled()) return;
    // One touch is followed at a time: touchId_ is negative when none is, and other fingers are
    // ignored until the followed one ends or the focus is lost.
    if (touchId_ < 0) {
        const display::Touch* t = event.getTouch(this, TouchPhase::BEGAN);
        if (!t) return;
        touchId_ = t->id();
        takeFocus();
        if (composition_.empty()) {
            // takeFocus() may have invalidated the control, and indexAt() reads the boxes of the
            // last layout, so the layout is brought up to date before the point is turned into an
            // index. During a composition the caret stays put, because the shown indexes are not
            // the editor's.
            validate();
            editor_.moveCaret(indexAt(t->getLocation(field_.get())), event.shiftKey());
            edited(false);
        }
        return;
    }
    const display::Touch* t = event.getTouch(this, std::nullopt, touchId_);
    if (!t) return;
    if (t->phase() == TouchPhase::ENDED) {
        touchId_ = -1;
    } else if (t->phase() == TouchPhase::MOVED && composition_.empty() && focused_) {
        // Dragging selects.
        validate();
        editor_.moveCaret(indexAt(t->getLocation(field_.get())), true);
        edited(false);
    }
}

void TextInput::onKey(const KeyboardEvent& event) {
    if (!focused_ || !isEnabled()) return;
    display::Stage* s = stage();
    if (!s || s->focus().get() != this) {
        // Someone else took the stage's focus.
        clearFocus();
        return;
    }
    // While the IME composes, its keys belong to it.
    if (!composition_.empty()) return;
    const std::uint32_t code = event.keyCode();
    const bool shift = event.shiftKey(), ctrl = event.ctrlKey();
    // Caret moves leave this false: they still pass through edited() to redraw, but send no
    // CHANGE.
    bool changed = false;
    switch (code) {
        case KEY_BACKSPACE: changed = editor_.deleteBackward(); break;
        case KEY_DELETE: changed = editor_.deleteForward(); break;
        case KEY_LEFT: editor_.moveLeft(shift); break;
        case KEY_RIGHT: editor_.moveRight(shift); break;
        case KEY_HOME:
            // lineAround() works on laid-out character boxes, so an edit that has not been drawn
            // yet must be laid out first.
            validate();
            editor_.moveCaret(lineAround(editor_.caretIndex()).first, shift);
            break;
        case KEY_END:
            validate();
            editor_.moveCaret(lineAround(editor_.caretIndex()).second, shift);
            break;
        case KEY_ENTER:
            if (!multiline()) {
                // On a single line Enter edits nothing, so edited() is skipped and only the event
                // goes out.
                dispatchEventWith(ENTER);
                return;
            }
            changed = editor_.insert("\n");
            break;
        default:
            if (code == KEY_A && ctrl) {
                editor_.selectRange(0, editor_.length());
                break;
            }
            // A key that nobody handles must not restart the blink or scroll the view back to the
            // caret.
            if (!handleKey(code, shift, ctrl)) return;
            break;
    }
    edited(changed);
}

bool TextInput::handleKey(std::uint32_t, bool, bool) { return false; }

void TextInput::onText(const TextInputEvent& event) {
    if (!isEnabled() || !focused_) return;
    if (event.type() == TextInputEvent::TEXT_EDITING) {
        // The editor is left untouched and no CHANGE is sent; each editing event replaces the
        // whole composition, and an empty one ends it.
        composition_ = event.text();
        compositionCursor_ = event.start();
        blink_ = 0;
        revealCaret_ = true;
        invalidate();
        return;
    }
    // Cleared before the insert, so a CHANGE listener finds the committed text without the
    // composition beside it. The insert replaces the selection that the composition was covering.
    composition_.clear();
    edited(editor_.insert(event.text()));
}

void TextInput::onFrame(double seconds) {
    if (!focused_) return;
    blink_ += seconds;
    // Blinking only toggles the quad's visibility, so it costs no layout.
    caret_->visible(caretVisible());
}

bool TextInput::caretVisible() const {
    if (!focused_ || !isEnabled() || editor_.hasSelection()) return false;
    // With a period of 1 second, blink_ = 0.3 shows the caret, 0.7 hides it and 1.2 (remainder
    // 0.2) shows it again.
    return std::fmod(blink_, BLINK_PERIOD) < BLINK_PERIOD / 2;
}

// --- layout ---

std::u32string TextInput::shownChars() const {
    if (composition_.empty()) return editor_.chars();
    std::u32string shown = editor_.chars();
    const auto b = static_cast<std::size_t>(editor_.selectionBeginIndex());
    const auto e = static_cast<std::size_t>(editor_.selectionEndIndex());
    // The composition stands in for the selection: "hello" with 1 to 3 selected and "XY" being
    // composed shows "hXYlo", while the editor still holds "hello".
    shown.replace(b, e - b, decodeUtf8(composition_));
    return shown;
}

int TextInput::shownCaret() const {
    if (composition_.empty()) return editor_.caretIndex();
    const int n = static_cast<int>(decodeUtf8(composition_).size());
    // The IME's cursor counts from the start of the composition and is clamped into it. With the
    // selection beginning at 1 and the cursor at 2, the caret is shown at index 3.
    return editor_.selectionBeginIndex() + std::clamp(compositionCursor_, 0, n);
}

// Fills charRects_ from the field's current layout. draw() clears the flag after each layout;
// until then the boxes are reused.
void TextInput::cacheCharRects() {
    if (charRectsValid_) return;
    charRectsValid_ = true;
    charRects_.clear();
    const TextField& n = field_->nativeField();
    const int len = n.length();
    charRects_.reserve(static_cast<std::size_t>(len));
    // A character without a box gets an empty rectangle, so that positions in charRects_ remain
    // character indexes.
    for (int i = 0; i < len; ++i) charRects_.push_back(n.getCharBoundaries(i).value_or(Rectangle{}));
}

double TextInput::emptyLineHeight() {
    // Empty text has no character box to take a height from, so a sample with a tall letter and a
    // descender is measured once per format.
    if (emptyLineHeight_ < 0) emptyLineHeight_ = canvas::measureText("Ag", format_).height;
    return emptyLineHeight_;
}

// Gives the caret's place from the character boxes: the left edge of the character at the index,
// or the right edge of the last one when the index is at the end. The width is 0, since a caret
// stands between characters.
Rectangle TextInput::caretRectInField(int shownIndex) {
    cacheCharRects();
    const int len = static_cast<int>(charRects_.size());
    // With no boxes the place follows from the alignment and the field's size. In a centred,
    // single-line field 100 wide and 30 high with a line height of 14, x is 50 and y is 8.
    if (len == 0) {
        const double lh = emptyLineHeight();
        double x = TextField::GUTTER;
        const auto align = canvas::TextFormat::defaults().merged(format_).align;
        const double fw = field_->width();
        if (align == canvas::TextAlign::Center) x = fw / 2;
        if (align == canvas::TextAlign::Right) x = fw - TextField::GUTTER;
        const double y = multiline() ? TextField::GUTTER : (field_->height() - lh) / 2;
        return {x, y, 0, lh};
    }
    if (shownIndex < len) {
        const Rectangle& r = charRects_[static_cast<std::size_t>(std::max(0, shownIndex))];
        return {r.x, r.y, 0, r.height};
    }
    const Rectangle& last = charRects_.back();
    // After a final line break the caret belongs on the next line, which has no box yet, so it
    // goes one line height below the last. Testing the last byte is enough, because in UTF-8 a
    // newline byte is never part of a longer character.
    if (shownText_.back() == '\n') return {TextField::GUTTER, last.y + last.height, 0, last.height};
    return {last.right(), last.y, 0, last.height};
}

std::pair<int, int> TextInput::lineAround(int index) {
    cacheCharRects();
    const std::u32string shown = shownChars();
    const int len = static_cast<int>(charRects_.size());
    if (len == 0 || !multiline()) return {0, editor_.length()};
    // The empty line after a final break has no boxes; it begins and ends at the text's end.
    if (index >= len && shown.back() == U'\n') return {len, len};
    const int at = std::min(index, len - 1);
    // Boxes with the same y form a line, so a wrapped line counts as its own line. In "ab\ncd",
    // index 1 gives {0, 2}: the run covers 0 to 3 and the break is then left out.
    const double y = charRects_[static_cast<std::size_t>(at)].y;
    int first = at, end = at;
    while (first > 0 && charRects_[static_cast<std::size_t>(first - 1)].y == y) --first;
    while (end < len && charRects_[static_cast<std::size_t>(end)].y == y) ++end;
    // The end of a line stands before its line break.
    if (end > first && shown[static_cast<std::size_t>(end - 1)] == U'\n') --end;
    return {first, end};
}

int TextInput::indexAt(const Point& p) {
    cacheCharRects();
    const std::u32string shown = shownChars();
    const int len = static_cast<int>(charRects_.size());
    if (len == 0) return 0;
    const Rectangle& last = charRects_.back();
    // A point below the last box, after a final line break, means the empty line there.
    if (shown.back() == U'\n' && p.y >= last.bottom()) return len;
    // The line under the point: the first whose bottom lies below it, else the last line.
    double lineY = last.y;
    for (const Rectangle& r : charRects_)
        if (p.y < r.bottom()) {
            lineY = r.y;
            break;
        }
    int lastOnLine = -1;
    for (int i = 0; i < len; ++i) {
        const Rectangle& r = charRects_[static_cast<std::size_t>(i)];
        if (r.y != lineY) continue;
        // The nearer edge decides: for a character at x 10 and 8 wide, a point at 13 gives the
        // index before it, while 15 moves on to the next.
        if (p.x < r.x + r.width / 2) return i;
        lastOnLine = i;
    }
    if (lastOnLine < 0) return len;
    // Right of the line's end the caret goes after the last character, but before a line break,
    // which would otherwise put it on the next line.
    return shown[static_cast<std::size_t>(lastOnLine)] == U'\n' ? lastOnLine : lastOnLine + 1;
}

void TextInput::moveLine(int direction, bool extend) {
    validate();
    cacheCharRects();
    const Rectangle c = caretRectInField(editor_.caretIndex());
    // Aims at the middle of the neighbouring line, assuming the same height: a caret at y 20 and
    // 16 high aims at 44 going down and at 12 going up. Past the first or last line the caret goes
    // to the start or end of the text.
    const double targetY = c.y + c.height / 2 + direction * c.height;
    const double top = charRects_.empty() ? 0 : charRects_.front().y;
    const Rectangle end = caretRectInField(editor_.length());
    int index;
    if (targetY < top)
        index = 0;
    else if (targetY >= end.bottom())
        index = editor_.length();
    else
        index = indexAt({c.x, targetY});
    editor_.moveCaret(index, extend);
}

void TextInput::layoutField(double viewWidth, double viewHeight) {
    (void)viewWidth;
    // The field grows with its text instead of wrapping, so it can be wider than the view;
    // keepCaretInView() then scrolls it.
    field_->autoSize(canvas::TextFieldAutoSize::Horizontal);
    field_->vAlign(canvas::VerticalAlign::Center);
    field_->height(viewHeight);
}

void TextInput::keepCaretInView(double viewWidth, double viewHeight) {
    const double inset = innerPadding_;
    if (revealCaret_) {
        // The request is used up once, so a redraw for another reason, such as a new colour,
        // doesn't pull the view back to the caret.
        revealCaret_ = false;
        const Rectangle c = caretRectInField(shownCaret());
        const double x = inset + c.x - scrollX_;
        if (x < 0) scrollX_ += x;
        // One pixel is kept for the caret itself: in a view 100 wide without inset, a caret at 130
        // scrolls by 31 and lands at 99.
        if (x > viewWidth - 1) scrollX_ += x - (viewWidth - 1);
        const double top = inset + c.y - scrollY_, bottom = top + c.height;
        if (top < 0)
            scrollY_ += top;
        else if (bottom > viewHeight)
            scrollY_ += bottom - viewHeight;
    }
    // Pulls the text back after it has shrunk, leaving no needless gap at its end. The inner
    // std::max keeps the upper bound from falling below the lower, which std::clamp requires.
    scrollX_ = std::clamp(scrollX_, 0.0, std::max(0.0, field_->width() + 2 * inset - viewWidth));
    scrollY_ = std::clamp(scrollY_, 0.0, std::max(0.0, field_->height() + 2 * inset - viewHeight));
}

void TextInput::placeSelection(const std::u32string& shown) {
    // The quads are rebuilt on each draw, and removed even when there is nothing to show, so
    // losing the focus hides the selection.
    selectionLayer_->removeChildren(0, -1, true);
    if (!focused_ || !editor_.hasSelection() || !composition_.empty()) return;
    cacheCharRects();
    // The end is limited to the characters that have boxes.
    const int b = editor_.selectionBeginIndex(), e = std::min(editor_.selectionEndIndex(), int(charRects_.size()));
    int i = b;
    // Each round covers a run of boxes with the same y with one quad, so a selection over three
    // lines gives three quads.
    while (i < e) {
        const Rectangle& first = charRects_[static_cast<std::size_t>(i)];
        double right = first.right();
        int j = i + 1;
        while (j < e && charRects_[static_cast<std::size_t>(j)].y == first.y) right = charRects_[static_cast<std::size_t>(j++)].right();
        // A selected line break shows as a little space at the line's end.
        if (shown[static_cast<std::size_t>(j - 1)] == U'\n') right += 4;
        auto q = selectionLayer_->addChild(std::make_shared<display::Quad>(std::max(1.0, right - first.x), first.height,
                                                                            selectionColor_));
        q->x(first.x);
        q->y(first.y);
        i = j;
    }
}

Point TextInput::measure() {
    // Room for one line even when the text is empty; a larger background skin raises the size in
    // either direction.
    const double lineHeight = emptyLineHeight() + 2 * TextField::GUTTER + 2 * innerPadding_;
    return {std::max(backgroundSize_.x, padLeft_ + padRight_ + 160),
            std::max(backgroundSize_.y, padTop_ + padBottom_ + lineHeight)};
}

void TextInput::initialize() { Theme::current().styleTextInput(*this); }

void TextInput::draw() {
    const double w = actualWidth(), h = actualHeight();
    std::shared_ptr<DisplayObject> bg = currentBackground();
    // Skins are compared as objects, so one that fills several slots stays visible if any of them
    // is current.
    for (auto* slot : {&background_, &focusedBackground_, &disabledBackground_}) {
        if (!*slot) continue;
        (*slot)->visible(*slot == bg);
        (*slot)->width(w);
        (*slot)->height(h);
    }
    const double vw = std::max(0.0, w - padLeft_ - padRight_), vh = std::max(0.0, h - padTop_ - padBottom_);
    view_->x(padLeft_);
    view_->y(padTop_);
    view_->clipRect(Rectangle{0, 0, vw, vh});

    const std::u32string shown = shownChars();
    shownText_ = encodeUtf8(shown);
    applyTextFormat(*field_, format_);
    field_->text(shownText_);
    layoutField(vw, vh);
    // The boxes cached so far belong to the previous layout. They must be dropped before
    // keepCaretInView(), which reads the new ones, and the field is placed only after that, when
    // the scroll offsets are settled.
    charRectsValid_ = false;
    keepCaretInView(vw, vh);
    field_->x(innerPadding_ - scrollX_);
    field_->y(innerPadding_ - scrollY_);

    // The shown text includes the composition, so the prompt disappears as soon as the IME starts
    // composing.
    promptField_->visible(shown.empty() && !prompt_.empty());
    if (promptField_->visible()) {
        // The prompt's format is laid over the text's, so it need only name what differs.
        applyTextFormat(*promptField_, format_.merged(promptFormat_));
        promptField_->text(prompt_);
        promptField_->vAlign(multiline() ? canvas::VerticalAlign::Top : canvas::VerticalAlign::Center);
        promptField_->width(std::max(0.0, vw - 2 * innerPadding_));
        promptField_->height(std::max(0.0, vh - 2 * innerPadding_));
        promptField_->x(innerPadding_);
        promptField_->y(innerPadding_);
    }

    // Merging over the defaults guarantees a colour, so the value can be dereferenced even if the
    // format sets none.
    const std::uint32_t textColor = *canvas::TextFormat::defaults().merged(format_).color;
    const Rectangle c = caretRectInField(shownCaret());
    caret_->color(textColor);
    caret_->width(1);
    caret_->height(c.height);
    caret_->x(field_->x() + c.x);
    caret_->y(field_->y() + c.y);
    caret_->visible(caretVisible());

    compositionLine_->visible(!composition_.empty());
    if (!composition_.empty()) {
        const int b = editor_.selectionBeginIndex();
        const int n = static_cast<int>(decodeUtf8(composition_).size());
        // The composition occupies n characters from the selection's beginning in the shown text,
        // so these two indexes are its ends.
        const Rectangle first = caretRectInField(b), end = caretRectInField(b + n);
        compositionLine_->color(textColor);
        compositionLine_->width(std::max(1.0, end.x - first.x));
        compositionLine_->height(1);
        compositionLine_->x(field_->x() + first.x);
        compositionLine_->y(field_->y() + first.bottom() - 1);
    }
    placeSelection(shown);
    // placeSelection() works in the field's coordinates; the quads are children of the view's
    // layer, so they are moved by the field's scrolled position, once for each rebuild.
    for (auto& q : selectionLayer_->children()) {
        q->x(q->x() + field_->x());
        q->y(q->y() + field_->y());
    }
}

Rectangle TextInput::caretBounds() {
    // Applies pending edits and scrolling first, so the result matches what the next frame shows.
    validate();
    const Rectangle c = caretRectInField(shownCaret());
    return {view_->x() + field_->x() + c.x, view_->y() + field_->y() + c.y, 0, c.height};
}

void TextInput::dispose() {
    // Runs while the input is still whole, so a focused input releases the stage's focus and sends
    // FOCUS_OUT before the base class takes it down.
    clearFocus();
    stopListeningToStage();
    Control::dispose();
}

}  // namespace platform::controls
