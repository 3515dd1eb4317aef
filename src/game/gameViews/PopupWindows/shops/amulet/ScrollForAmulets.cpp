/*
 * Wires the amulet strip together: initClass builds the view and model, then hands both arrows to
 * each, the view to place them and the model to give them clicks. Later calls just forward to one
 * of the two and do nothing before initClass or after dispose.
 */
#include "gameViews/PopupWindows/shops/amulet/ScrollForAmulets.h"

#include "gameViews/PopupWindows/shops/amulet/ButtonLeft.h"
#include "gameViews/PopupWindows/shops/amulet/ButtonRight.h"
#include "gameViews/PopupWindows/shops/amulet/ScrollForAmuletsModel.h"
#include "gameViews/PopupWindows/shops/amulet/ScrollForAmuletsView.h"

namespace zelvo {

ScrollForAmulets::~ScrollForAmulets() { dispose(); }

void ScrollForAmulets::initClass() {
    if (view_) return;
    view_ = std::make_shared<ScrollForAmuletsView>();
    model_ = std::make_shared<ScrollForAmuletsModel>();
    model_->initClass(view_);
    left_ = std::make_shared<ButtonLeft>();
    left_->initClass();
    view_->addArrow(left_, true);
    model_->addArrow(left_, true);
    right_ = std::make_shared<ButtonRight>();
    right_->initClass();
    view_->addArrow(right_, false);
    model_->addArrow(right_, false);
}

void ScrollForAmulets::addContent(const std::shared_ptr<platform::display::DisplayObject>& strip) {
    if (!view_ || !model_ || !strip) return;
    strip_ = strip;
    view_->addStrip(strip);
    model_->content(strip);
}

void ScrollForAmulets::scrollToStep(int step) {
    if (model_) model_->scrollToStep(step);
}

// Neither recounts the steps nor moves the strip; the model measures again at the next content,
// right step or scrollToStep.
void ScrollForAmulets::currentWidth(double value) {
    if (view_) view_->currentWidth(value);
}

void ScrollForAmulets::dispose() {
    // The model goes first, so the glide and the arrows' clicks end before the references drop.
    if (model_) model_->dispose();
    model_.reset();
    left_.reset();
    right_.reset();
    strip_.reset();
    view_.reset();
}

}  // namespace zelvo
