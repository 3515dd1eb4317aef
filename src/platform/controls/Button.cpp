/*
 * Implements a push button that turns touches into a visual state and a TRIGGERED event. Touches,
 * hovering and enabling go through changeState(), which invalidates the control when the state
 * changes; measure() and draw() then pick the skin, icon and label look for that state, falling
 * back to the Up state's where nothing closer is set. Both call contentSize(), which creates the
 * label renderer on demand and leaves the label's size for draw(). `touchId_` holds the touch
 * being tracked, or -1, and a claim by another control cancels the press.
 */
#include "platform/controls/Button.h"

#include <algorithm>
#include <utility>

#include "platform/controls/Theme.h"
#include "platform/controls/TouchClaim.h"
#include "platform/display/Stage.h"
#include "platform/display/TouchEvent.h"

namespace platform::controls {

using display::Touch;
using display::TouchEvent;
using display::TouchPhase;

const char* toString(ButtonState state) {
    switch (state) {
        case ButtonState::Up: return "up";
        case ButtonState::Down: return "down";
        case ButtonState::Hover: return "hover";
        case ButtonState::Disabled: return "disabled";
    }
    return "up";
}

Button::Button() {
    addEventListener(TouchEvent::TOUCH, [this](core::Event& e) { onTouch(static_cast<TouchEvent&>(e)); });
}

Button::~Button() = default;

void Button::label(std::string text) {
    if (label_ == text) return;
    label_ = std::move(text);
    invalidate();
}

void Button::labelFactory(Label::TextRendererFactory f) {
    labelFactory_ = std::move(f);
    // Dropping the renderer of the previous factory makes ensureLabelRenderer() build a new one
    // the next time a label is measured or drawn.
    if (labelRenderer_) {
        labelRenderer_->removeFromParent(true);
        labelRenderer_.reset();
    }
    invalidate();
}

void Button::skin(ButtonState state, std::shared_ptr<DisplayObject> skin) {
    auto& slot = skins_[index(state)];
    if (slot == skin) return;
    // Kept until the slot is replaced, because releaseSkin() searches the slots for other states
    // that still use the object.
    std::shared_ptr<DisplayObject> old = std::move(slot);
    slot = std::move(skin);
    if (slot) {
        // The natural size has to be noted now: draw() stretches skins to the button's size, while
        // measure() needs the unstretched one.
        skinSizes_[index(state)] = {slot->width(), slot->height()};
        // Index 0 puts skins beneath the icons and the label.
        if (slot->parent() != this) addChildAt(slot, 0);
        slot->touchable(false);
    }
    releaseSkin(old);
    invalidate();
}

void Button::releaseSkin(const std::shared_ptr<DisplayObject>& old) {
    if (!old) return;
    // One object may serve several states, so it leaves the button only when no slot holds it.
    for (auto& s : skins_)
        if (s == old) return;
    removeChild(old.get(), true);
}

std::shared_ptr<DisplayObject> Button::currentSkin() const {
    // Null when neither this state nor Up has a skin.
    const auto& own = skins_[index(state_)];
    return own ? own : skins_[index(ButtonState::Up)];
}

void Button::labelFormat(ButtonState state, canvas::TextFormat format) {
    formats_[index(state)] = std::move(format);
    invalidate();
}

void Button::defaultLabelFormat(canvas::TextFormat format) {
    defaultFormat_ = std::move(format);
    invalidate();
}

bool Button::hasLabelFormat() const {
    if (defaultFormat_) return true;
    return std::any_of(formats_.begin(), formats_.end(), [](const auto& f) { return f.has_value(); });
}

void Button::labelShadows(ButtonState state, canvas::DisplayNode::Filters shadows) {
    shadows_[index(state)] = std::move(shadows);
    invalidate();
}

void Button::defaultLabelShadows(canvas::DisplayNode::Filters shadows) {
    defaultShadows_ = std::move(shadows);
    invalidate();
}

void Button::icon(ButtonState state, std::shared_ptr<DisplayObject> icon) {
    auto& slot = icons_[index(state)];
    if (slot == icon) return;
    std::shared_ptr<DisplayObject> old = std::move(slot);
    slot = std::move(icon);
    if (slot) {
        if (slot->parent() != this) addChild(slot);
        slot->touchable(false);
    }
    releaseIcon(old);
    invalidate();
}

void Button::releaseIcon(const std::shared_ptr<DisplayObject>& old) {
    if (!old) return;
    for (auto& s : icons_)
        if (s == old) return;
    removeChild(old.get(), true);
}

std::shared_ptr<DisplayObject> Button::currentIcon() const {
    const auto& own = icons_[index(state_)];
    return own ? own : icons_[index(ButtonState::Up)];
}

void Button::iconOffsetX(double v) { set(iconOffsetX_, v); }
void Button::iconOffsetY(double v) { set(iconOffsetY_, v); }
void Button::labelOffsetX(double v) { set(labelOffsetX_, v); }
void Button::labelOffsetY(double v) { set(labelOffsetY_, v); }
void Button::horizontalAlign(HorizontalAlign a) { set(hAlign_, a); }
void Button::gap(double v) { set(gap_, v); }

Rectangle Button::hitArea() {
    validate();
    double w = actualWidth(), h = actualHeight();
    // The touch area grows evenly round the centre: a 40 by 20 button with a 44 by 44 minimum
    // gives {-2, -12, 44, 44}.
    double hw = std::max(w, minTouchWidth_), hh = std::max(h, minTouchHeight_);
    return {(w - hw) / 2, (h - hh) / 2, hw, hh};
}

DisplayObject* Button::hitTest(const Point& local, bool forTouch) {
    if (forTouch && (!visible() || !touchable())) return nullptr;
    // The button itself is the target, never its skin, icon or label.
    return hitArea().contains(local) ? this : nullptr;
}

void Button::isEnabled(bool on) {
    if (on == Control::isEnabled()) return;
    // Must precede changeState(), which reads this flag and would otherwise force Disabled when
    // enabling.
    Control::isEnabled(on);
    if (!on) {
        // A press in progress is dropped without TRIGGERED.
        if (touchId_ >= 0) TouchClaim::release(touchId_, this);
        touchId_ = -1;
        showCursor(false);
    }
    changeState(on ? ButtonState::Up : ButtonState::Disabled);
}

void Button::changeState(ButtonState state) {
    // While the button is disabled, every requested state becomes Disabled.
    if (!Control::isEnabled()) state = ButtonState::Disabled;
    if (state_ == state) return;
    state_ = state;
    invalidate();
}

// Resets the cursor only if this button had set it, so a cursor set elsewhere is left alone.
void Button::showCursor(bool hand) {
    display::Stage* s = stage();
    if (hand && handCursor_ && s) {
        s->cursor(display::Cursor::Hand);
        cursorShown_ = true;
    } else if (cursorShown_) {
        if (s) s->cursor(display::Cursor::Auto);
        cursorShown_ = false;
    }
}

bool Button::isOver(const Touch& touch) {
    display::Stage* s = stage();
    if (!s) return false;
    // Tests against the whole stage, so the button counts as not hit where another object covers
    // it.
    DisplayObject* hit = s->hitTest(touch.getLocation(nullptr), true);
    return hit && contains(hit);
}

void Button::onTouch(const TouchEvent& event) {
    if (!Control::isEnabled()) return;
    if (touchId_ >= 0) {
        // While one touch is tracked, others are ignored until it ends or is claimed.
        const Touch* t = event.getTouch(this, std::nullopt, touchId_);
        if (!t) return;
        if (TouchClaim::claimedByOther(t->id(), this)) {
            // A scroller took the touch over: the press is cancelled.
            touchId_ = -1;
            changeState(ButtonState::Up);
            return;
        }
        if (t->phase() == TouchPhase::ENDED) {
            // The stage forgets a touch when it ends; a mouse that stays over the button starts
            // a new hover with its next movement.
            touchId_ = -1;
            const bool over = isOver(*t);
            changeState(ButtonState::Up);
            showCursor(false);
            // Sent last, with the id, state and cursor already reset, so a listener that disables
            // the button meets no press in progress.
            if (over) dispatchEventWith(TRIGGERED);
        } else {
            // Sliding off shows Up and sliding back shows Down again, with the press still
            // tracked.
            changeState(isOver(*t) ? ButtonState::Down : ButtonState::Up);
        }
        return;
    }
    if (const Touch* t = event.getTouch(this, TouchPhase::BEGAN)) {
        if (TouchClaim::claimedByOther(t->id(), this)) return;
        touchId_ = t->id();
        changeState(ButtonState::Down);
        showCursor(t->isMouse());
    } else if (const Touch* h = event.getTouch(this, TouchPhase::HOVER)) {
        changeState(ButtonState::Hover);
        showCursor(h->isMouse());
    } else if (!event.getTouch(this)) {
        // The pointer left.
        changeState(ButtonState::Up);
        showCursor(false);
    }
}

void Button::initialize() { Theme::current().styleButton(*this); }

void Button::ensureLabelRenderer() {
    if (label_.empty() || labelRenderer_) return;
    // A missing factory and one that returns null both lead to the default renderer, which is set
    // to wrap.
    labelRenderer_ = labelFactory_ ? labelFactory_() : nullptr;
    if (!labelRenderer_) {
        labelRenderer_ = std::make_shared<TextFieldTextRenderer>();
        labelRenderer_->wordWrap(true);
    }
    labelRenderer_->touchable(false);
    // Remembered before contentSize() applies any format, so that a state without one can return
    // to the renderer's own look.
    startingFormat_ = labelRenderer_->textFormat();
    startingShadows_ = labelRenderer_->nativeFilters();
    addChild(labelRenderer_);
}

// The icon and the label side by side, the label's lines at most `maxLabelWidth` wide.
Point Button::contentSize(double maxLabelWidth) {
    ensureLabelRenderer();
    Point icon, label;
    if (auto ic = currentIcon()) icon = {ic->width(), ic->height()};
    if (labelRenderer_ && !label_.empty()) {
        labelRenderer_->text(label_);
        // The state's own, else the default, else the up state's, else the renderer's own.
        const std::size_t i = index(state_), up = index(ButtonState::Up);
        const auto& format = formats_[i] ? formats_[i] : defaultFormat_ ? defaultFormat_ : formats_[up];
        labelRenderer_->textFormat(format ? *format : startingFormat_);
        const auto& shadows = shadows_[i] ? shadows_[i] : defaultShadows_ ? defaultShadows_ : shadows_[up];
        labelRenderer_->nativeFilters(shadows ? *shadows : startingShadows_);
        // With 100 pixels, an icon of 20 and a gap of 5, the label gets 75. A NAN limit stays NAN.
        if (icon.x > 0) maxLabelWidth -= icon.x + gap_;
        label = labelRenderer_->measureText(maxLabelWidth);
    }
    // draw() reads this instead of the returned total; an empty label leaves it zero.
    labelSize_ = label;
    double gap = icon.x > 0 && label.x > 0 ? gap_ : 0;
    return {icon.x + gap + label.x, std::max(icon.y, label.y)};
}

Point Button::measure() {
    Point skin = skinSizes_[skins_[index(state_)] ? index(state_) : index(ButtonState::Up)];
    // Without an explicit width the limit is NAN, which stands for none being set.
    double limit = std::isnan(explicitWidth()) ? NAN : explicitWidth() - padLeft_ - padRight_;
    Point content = contentSize(limit);
    // The larger of skin and padded content wins on each axis: a 90 wide skin with 80 of content
    // and 10 padding per side gives 100.
    return {std::max(skin.x, padLeft_ + content.x + padRight_), std::max(skin.y, padTop_ + content.y + padBottom_)};
}

void Button::draw() {
    const double w = actualWidth(), h = actualHeight();
    std::shared_ptr<DisplayObject> shown = currentSkin();
    for (auto& s : skins_) {
        if (!s) continue;
        s->visible(s == shown);
        s->x(0);
        s->y(0);
        s->width(w);
        s->height(h);
    }
    std::shared_ptr<DisplayObject> shownIcon = currentIcon();
    for (auto& ic : icons_)
        if (ic) ic->visible(ic == shownIcon);

    const double availWidth = std::max(0.0, w - padLeft_ - padRight_);
    // Measured again with the final width, since measure() may have used another limit.
    contentSize(availWidth);
    Point icon = shownIcon ? Point{shownIcon->width(), shownIcon->height()} : Point{};
    Point label = labelSize_;
    if (labelRenderer_) {
        labelRenderer_->visible(!label_.empty());
        if (!label_.empty()) {
            labelRenderer_->setSize(label.x, label.y);
            labelRenderer_->validate();
        }
    }
    const double gap = icon.x > 0 && label.x > 0 ? gap_ : 0;
    const double contentWidth = icon.x + gap + label.x;
    double x = padLeft_;
    // With w 200, padding 10 a side, icon 20, gap 5 and label 75, centred content is 100 wide and
    // starts at 50; the label starts at 75.
    if (hAlign_ == HorizontalAlign::Center)
        x = padLeft_ + (availWidth - contentWidth) / 2;
    else if (hAlign_ == HorizontalAlign::Right)
        x = w - padRight_ - contentWidth;
    const double middle = padTop_ + std::max(0.0, h - padTop_ - padBottom_) / 2;
    if (shownIcon) {
        shownIcon->x(x + iconOffsetX_);
        shownIcon->y(middle - icon.y / 2 + iconOffsetY_);
    }
    if (labelRenderer_ && !label_.empty()) {
        labelRenderer_->x(x + icon.x + gap + labelOffsetX_);
        labelRenderer_->y(middle - label.y / 2 + labelOffsetY_);
    }
}

void Button::dispose() {
    if (touchId_ >= 0) TouchClaim::release(touchId_, this);
    // Comes before Control::dispose(), while the stage needed to reset the cursor can still be
    // reached.
    showCursor(false);
    Control::dispose();
    for (auto& s : skins_) s.reset();
    for (auto& ic : icons_) ic.reset();
    labelRenderer_.reset();
}

}  // namespace platform::controls
