/*
 * Adds wrapping, vertical scrolling and line-wise caret keys to the single text field inherited
 * from TextInput. The wheel listener and outside callers both go through verticalScrollPosition,
 * which clamps against the field's height and invalidates only on a real change.
 */
#include "platform/controls/TextArea.h"

#include <algorithm>

#include "platform/controls/Theme.h"
#include "platform/display/Events.h"

namespace platform::controls {

namespace {
constexpr std::uint32_t KEY_UP = 38;
constexpr std::uint32_t KEY_DOWN = 40;
}  // namespace

TextArea::TextArea() {
    multiline(true);
    addEventListener(display::WheelEvent::MOUSE_WHEEL, [this](core::Event& e) {
        if (!isEnabled()) return;
        verticalScrollPosition(scrollY_ - static_cast<display::WheelEvent&>(e).delta() * wheelStep_);
        // Runs even when the text is already at its limit, so the wheel does not go on to scroll a
        // container around it.
        e.stopPropagation();
    });
}

TextArea::~TextArea() = default;

void TextArea::initialize() { Theme::current().styleTextArea(*this); }

double TextArea::maxVerticalScrollPosition() {
    validate();
    const double view = std::max(0.0, actualHeight() - paddingTop() - paddingBottom());
    // The inner padding counts at top and bottom: a field 300 high with padding 2 in a view of 100
    // scrolls up to 204.
    return std::max(0.0, field_->height() + 2 * innerPadding() - view);
}

void TextArea::verticalScrollPosition(double v) {
    v = std::clamp(v, 0.0, maxVerticalScrollPosition());
    if (v == scrollY_) return;
    scrollY_ = v;
    invalidate();
}

void TextArea::layoutField(double viewWidth, double viewHeight) {
    (void)viewHeight;
    field_->autoSize(canvas::TextFieldAutoSize::Vertical);
    field_->vAlign(canvas::VerticalAlign::Top);
    // The fixed width decides where words wrap, and the height that follows from it sets the
    // scroll limit.
    field_->width(std::max(0.0, viewWidth - 2 * innerPadding()));
}

bool TextArea::handleKey(std::uint32_t keyCode, bool shift, bool ctrl) {
    (void)ctrl;
    if (keyCode != KEY_UP && keyCode != KEY_DOWN) return false;
    moveLine(keyCode == KEY_UP ? -1 : 1, shift);
    return true;
}

}  // namespace platform::controls
