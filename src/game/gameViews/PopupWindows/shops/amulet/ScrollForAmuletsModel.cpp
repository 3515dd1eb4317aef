/*
 * Turns arrow clicks and step requests into a horizontal glide of the strip. Each move settles
 * step_, derives targetX_ from it, refreshes the arrows and then calls glide, which replaces the
 * running tween. The extent is read from the strip and the widths from the view at each use, so
 * only lastStep_ can lag behind a change until measure runs again. After dispose, moves are
 * ignored.
 */
#include "gameViews/PopupWindows/shops/amulet/ScrollForAmuletsModel.h"

#include <algorithm>
#include <cmath>

#include "gameViews/PopupWindows/shops/AmuletStoreController.h"
#include "gameViews/PopupWindows/shops/amulet/ScrollForAmuletsView.h"
#include "platform/display/Director.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Transitions.h"
#include "platform/display/Tween.h"
#include "ui/components/buttons/cButton.h"
#include "ui/components/list/BandRows.h"

namespace zelvo {

namespace {

constexpr double STEP_WIDTH = ScrollForAmuletsModel::sStepSize * ScrollForAmuletsModel::COLUMNS_PER_STEP;

// The strip's extent: 160 pixels from each column's left edge, whatever a column draws beyond
// (a long name, an animation's frame).
double extentOf(const platform::display::DisplayObject& strip) {
    // A strip that builds only the columns near the window knows the extent of all of them.
    if (const auto* band = dynamic_cast<const BandRows*>(&strip)) return band->end();
    const auto* columns = dynamic_cast<const platform::display::DisplayObjectContainer*>(&strip);
    if (!columns) return strip.width();
    // Takes the furthest right edge, so the order of the children does not matter: columns at x 0,
    // 160 and 320 give 480. An empty strip gives 0.
    double extent = 0;
    for (const auto& column : columns->children())
        if (column) extent = std::max(extent, column->x() + ScrollForAmuletsModel::sStepSize);
    return extent;
}

}  // namespace

void ScrollForAmuletsModel::initClass(const std::shared_ptr<ScrollForAmuletsView>& view) { view_ = view; }

void ScrollForAmuletsModel::addArrow(const std::shared_ptr<cButton>& arrow, bool left) {
    if (!arrow) return;
    (left ? left_ : right_) = arrow;
    // The model holds the arrow and the arrow holds this handler; a strong pointer here would make
    // a cycle that keeps both alive.
    std::weak_ptr<EventDispatcher> weak = weak_from_this();
    arrow->buttonClick([weak, left] {
        auto self = std::static_pointer_cast<ScrollForAmuletsModel>(weak.lock());
        if (!self || self->disposed_) return;
        if (left) self->onLeft();
        else self->onRight();
    });
    updateArrows();
}

void ScrollForAmuletsModel::content(const std::shared_ptr<platform::display::DisplayObject>& strip) {
    stopGlide();
    strip_ = strip;
    step_ = 0;
    measure();
    // Only the target is set, no glide is started: the strip stays at the x it came with.
    targetX_ = -offsetOf(0);
    updateArrows();
}

void ScrollForAmuletsModel::measure() {
    const auto view = view_.lock();
    if (!strip_ || !view) {
        lastStep_ = 0;
        return;
    }
    const double extent = extentOf(*strip_);
    // With the view at 1100 wide, contentWidth is 968; ten columns reach 1600, so (1600 - 968) /
    // 480 is about 1.3 and the last step is 2.
    lastStep_ = std::max(0, static_cast<int>(std::ceil((extent - view->contentWidth()) / STEP_WIDTH)));
}

double ScrollForAmuletsModel::offsetOf(int step) const {
    const auto view = view_.lock();
    if (!strip_ || !view) return 0;
    // The last step is cut short so the strip ends at the window's right edge. For ten columns in
    // a 956 window, step 2 gives min(960, 644) = 644 rather than 960.
    return std::max(0.0, std::min(STEP_WIDTH * step, extentOf(*strip_) - view->windowWidth()));
}

void ScrollForAmuletsModel::onLeft() {
    if (disposed_) return;
    step_ = std::max(0, step_ - 1);
    targetX_ = -offsetOf(step_);
    updateArrows();
    glide();
}

void ScrollForAmuletsModel::onRight() {
    if (disposed_) return;
    // May pass the end for a moment; the clamp after measure brings it back, so a press at the
    // last step glides to the same target again.
    ++step_;
    measure();
    step_ = std::min(step_, lastStep_);
    targetX_ = -offsetOf(step_);
    updateArrows();
    glide();
}

void ScrollForAmuletsModel::scrollToStep(int step) {
    if (disposed_) return;
    step_ = std::max(0, step);
    // Measured before the upper clamp, because the strip or the view's width may have changed
    // since the last move.
    measure();
    step_ = std::min(step_, lastStep_);
    targetX_ = -offsetOf(step_);
    updateArrows();
    glide();
}

void ScrollForAmuletsModel::updateArrows() {
    const auto set = [this](const std::shared_ptr<cButton>& arrow, bool live) {
        if (!arrow) return;
        if (strip_ && live) arrow->stateUp();
        else arrow->stateDisabled();
    };
    set(left_, step_ > 0);
    set(right_, step_ < lastStep_);
}

// A finished tween stays in tween_ until the next glide or stop, so its presence alone does not
// mean movement.
bool ScrollForAmuletsModel::gliding() const { return tween_ && !tween_->isComplete(); }

void ScrollForAmuletsModel::glide() {
    if (auto* store = AmuletStoreController::amuletStore()) store->clearPopUp();
    if (!strip_) return;
    stopGlide();
    // The tween reads its start from pointX_, so this must be set before animate; after an
    // interrupted glide it is the place where the strip was stopped.
    pointX_ = strip_->x();
    std::weak_ptr<platform::display::DisplayObject> strip = strip_;
    tween_ = std::make_shared<platform::display::Tween>(nullptr, TIME_MOVE, platform::display::Transitions::EASE_OUT_BACK);
    tween_->roundToInt(true);
    // The tween reaches the point through this model: it stops with the model's disposal.
    std::weak_ptr<EventDispatcher> weak = weak_from_this();
    tween_->animate(
        [weak]() {
            auto self = std::static_pointer_cast<ScrollForAmuletsModel>(weak.lock());
            return self ? self->pointX_ : 0.0;
        },
        [weak, strip](double x) {
            auto self = std::static_pointer_cast<ScrollForAmuletsModel>(weak.lock());
            if (!self || self->disposed_) return;
            self->pointX_ = x;
            // The strip is held weakly and checked on each update, since it may be freed or
            // disposed while the tween still runs.
            if (auto s = strip.lock(); s && !s->disposed()) s->x(x);
        },
        targetX_);
    if (auto* director = platform::display::Director::current()) director->juggler().add(tween_);
}

void ScrollForAmuletsModel::stopGlide() {
    if (!tween_) return;
    if (auto* director = platform::display::Director::current()) director->juggler().remove(tween_);
    tween_.reset();
}

void ScrollForAmuletsModel::dispose() {
    if (disposed_) return;
    disposed_ = true;
    stopGlide();
    // The arrows can outlive the model, as the view holds them too, so their handlers are cleared
    // before the pointers are dropped.
    if (left_) left_->buttonClick(nullptr);
    if (right_) right_->buttonClick(nullptr);
    left_.reset();
    right_.reset();
    strip_.reset();
    view_.reset();
    removeEventListeners();
}

}  // namespace zelvo
