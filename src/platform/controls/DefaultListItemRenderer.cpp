/*
 * Shows one list item as a label over a stretched background. Both measure() and draw() fetch the
 * text, from the owner or else the list's default, because measure() is skipped when both sides
 * are explicit.
 */
#include "platform/controls/DefaultListItemRenderer.h"

#include <algorithm>
#include <string>

#include "platform/controls/List.h"
#include "platform/controls/Theme.h"

namespace platform::controls {

DefaultListItemRenderer::DefaultListItemRenderer() : label_(std::make_shared<Label>()) { addChild(label_); }
DefaultListItemRenderer::~DefaultListItemRenderer() = default;

void DefaultListItemRenderer::backgroundSkin(std::shared_ptr<DisplayObject> skin) {
    if (skin == background_) return;
    if (background_) removeChild(background_.get(), true);
    background_ = std::move(skin);
    if (background_) {
        // Taken before draw() stretches the skin; measuring the live skin would feed the row's
        // last size back into the next one.
        backgroundSize_ = {background_->width(), background_->height()};
        background_->touchable(false);
        addChildAt(background_, 0);
    }
    invalidate();
}

void DefaultListItemRenderer::initialize() { Theme::current().styleItemRenderer(*this); }

Point DefaultListItemRenderer::measure() {
    label_->text(owner() ? owner()->itemToLabel(data()) : List::defaultItemToLabel(data()));
    // A skin 100 wide and a label 120 wide with side paddings of 10 give max(100, 140) = 140.
    return {std::max(backgroundSize_.x, padLeft_ + label_->width() + padRight_),
            std::max(backgroundSize_.y, label_->height())};
}

void DefaultListItemRenderer::draw() {
    const double w = actualWidth(), h = actualHeight();
    if (background_) {
        background_->width(w);
        background_->height(h);
    }
    label_->text(owner() ? owner()->itemToLabel(data()) : List::defaultItemToLabel(data()));
    label_->x(padLeft_);
    label_->y(std::round((h - label_->height()) / 2));
}

}  // namespace platform::controls
