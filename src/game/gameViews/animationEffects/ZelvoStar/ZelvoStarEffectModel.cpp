/*
 * Gives a trail star a random place and size, then shrinks it on each frame event until it is
 * small enough to go. initClass() only stores its inputs; created() makes the draws and attaches
 * the frame listener, which frame() or dispose() detaches. The source of the draws is shared by
 * all stars.
 */
#include "gameViews/animationEffects/ZelvoStar/ZelvoStarEffectModel.h"

#include <algorithm>
#include <random>
#include <utility>

#include "platform/display/Events.h"

namespace zelvo {

namespace pd = platform::display;

namespace {
ZelvoStarEffectModel::Random& source() {
    static ZelvoStarEffectModel::Random installed;
    return installed;
}
double draw() {
    if (source()) return source()();
    static std::mt19937 engine{std::random_device{}()};
    return std::uniform_real_distribution<double>(0.0, 1.0)(engine);
}
}  // namespace

ZelvoStarEffectModel::Random ZelvoStarEffectModel::random(Random source_) {
    // After the swap the parameter holds the previous source, which is what the caller gets back.
    std::swap(source(), source_);
    return source_;
}

void ZelvoStarEffectModel::initClass(std::shared_ptr<pd::DisplayObject> view, const pd::Point& point,
                                     std::function<void()> removed) {
    view_ = std::move(view);
    point_ = point;
    removed_ = std::move(removed);
}

void ZelvoStarEffectModel::created() {
    // While the listener is attached a repeated call is ignored, so the star is not placed and
    // sized anew.
    if (!view_ || frameListener_) return;
    view_->x(point_.x - draw() * MAX_SHIFT);
    view_->y(point_.y + draw() * MAX_SHIFT);
    // A draw of 0.5 gives 27 pixels; after 11 frames the star is at 5 and stays, and at frame 12
    // it is at 3 and goes.
    size_ = draw() * MAX_SIZE;
    view_->width(size_);
    view_->height(size_);
    frameListener_ = view_->addEventListener(pd::EnterFrameEvent::ENTER_FRAME, [this] { frame(); });
}

void ZelvoStarEffectModel::frame() {
    size_ -= SHRINK_PER_FRAME;
    // A star born smaller than 2 pixels falls below zero in its first frame, hence the clamp.
    view_->width(std::max(size_, 0.0));
    view_->height(std::max(size_, 0.0));
    if (size_ >= MIN_SIZE) return;
    const auto self = shared_from_this();  // removing the effect frees its model
    // Moved to a local because disposing the model clears removed_, and a function object must not
    // be destroyed while it runs.
    auto removed = std::move(removed_);
    removed_ = nullptr;
    if (frameListener_) view_->removeEventListener(frameListener_);
    frameListener_ = 0;
    if (removed) removed();
}

void ZelvoStarEffectModel::dispose() {
    if (view_ && frameListener_) view_->removeEventListener(frameListener_);
    frameListener_ = 0;
    removed_ = nullptr;
    view_.reset();
}

}  // namespace zelvo
