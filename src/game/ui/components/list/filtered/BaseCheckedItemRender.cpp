/*
 * Keeps a row's checked flag, its radio or check box, and its tappable background in step. Taps on
 * either reach `onItemCheck` or `onItemUnCheck`, which set the state first and then send the
 * event, so listeners already see the new state. Setting `checked` from outside takes the same
 * setter but sends nothing from here.
 */
#include "ui/components/list/filtered/BaseCheckedItemRender.h"

#include "platform/canvas/DisplayNode.h"
#include "platform/display/Stage.h"
#include "ui/components/list/events/ListItemEvents.h"

namespace zelvo {

namespace pd = platform::display;

CheckBox* BaseCheckedItemRender::element() const {
    if (checkBoxElement_) return checkBoxElement_.get();
    return radioElement_.get();
}

// May be called before the element exists: then only the flag is kept, and `hearElement` shows it
// later.
void BaseCheckedItemRender::checked(bool value) {
    if (value == checked_) return;
    checked_ = value;
    if (auto* e = element()) e->checked(value);
}

void BaseCheckedItemRender::createComponents() {
    BaseItemRender::createComponents();
    if (isMultiplyChecked_)
        createComponent_CheckBox();
    else
        createComponent_Radio();
}

// The listeners capture `this`, so `dispose` removes them before the element is let go.
void BaseCheckedItemRender::hearElement(CheckBox& e) {
    e.addEventListener(CheckBox::CHECK, [this] { onItemCheck(); });
    e.addEventListener(CheckBox::UNCHECK, [this] { onItemUnCheck(); });
    e.checked(checked_);
}

void BaseCheckedItemRender::createComponent_CheckBox() {
    checkBoxElement_ = std::make_shared<CheckBoxGreen>();
    hearElement(*checkBoxElement_);
    addChild(checkBoxElement_);
}

void BaseCheckedItemRender::createComponent_Radio() {
    radioElement_ = std::make_shared<RadioButtonGreen>();
    hearElement(*radioElement_);
    addChild(radioElement_);
}

void BaseCheckedItemRender::createBackground(double width, double height) {
    // A second call would otherwise leave the old background among the children.
    freeBackground();
    auto drawing = std::make_shared<platform::canvas::Shape>();
    auto& g = drawing->graphics();
    g.beginFill(BACKGROUND_COLOR);
    g.drawRect(0, 0, width, height);
    g.endFill();
    background_ = std::make_shared<TouchSprite>();
    backgroundImage_.show(*background_, *drawing);
    // The picture is what a tap on the row hits.
    backgroundImage_.image()->touchable(true);
    // Index 0 puts it beneath the element and the other children, so it does not cover them.
    addChildAt(background_, 0);
    background_->touchable(true);
    background_->touchCallback([this](pd::TouchEvent&) { onBackgroundTouch(); });
    // The hand shows over the row where there is a pointer.
    background_->onRollOverCallback([this](pd::TouchEvent&) {
        // The row has no stage while the layout plugin keeps it out of the display.
        if (auto* s = stage()) s->cursor(pd::Cursor::Hand);
    });
    background_->onRollOutCallback([this](pd::TouchEvent&) {
        if (auto* s = stage()) s->cursor(pd::Cursor::Auto);
    });
}

void BaseCheckedItemRender::freeBackground() {
    if (!background_) return;
    background_->touchCallback(nullptr);
    backgroundImage_.clear();
    background_->removeFromParent(true);
    background_.reset();
}

// The data must be exactly a shared pointer to `IScrollItemRender`, as that is the type the check
// groups ask for when they read the render from the event.
void BaseCheckedItemRender::send(const char* type) {
    auto me = std::dynamic_pointer_cast<IScrollItemRender>(self());
    dispatchEventWith(type, false, me);
}

void BaseCheckedItemRender::onItemCheck() {
    checked(true);
    send(ListItemEvents::CHECKED);
}

void BaseCheckedItemRender::onItemUnCheck() {
    checked(false);
    send(ListItemEvents::UNCHECKED);
}

void BaseCheckedItemRender::onBackgroundTouch() {
    if (checked_)
        onItemUnCheck();
    else
        onItemCheck();
    // The handlers are virtual and may leave the state as it was, so the element is set again from
    // whatever `checked_` holds now.
    if (auto* e = element()) e->checked(checked_);
}

void BaseCheckedItemRender::dispose() {
    if (disposed()) return;
    // The casts give both pointers one type for the loop; the element that was not made stays null
    // and is skipped.
    for (CheckBox* e : {static_cast<CheckBox*>(checkBoxElement_.get()), static_cast<CheckBox*>(radioElement_.get())})
        if (e) {
            e->removeEventListeners(CheckBox::CHECK);
            e->removeEventListeners(CheckBox::UNCHECK);
            e->removeFromParent(true);
        }
    checkBoxElement_.reset();
    radioElement_.reset();
    freeBackground();
    BaseItemRender::dispose();
}

}  // namespace zelvo
