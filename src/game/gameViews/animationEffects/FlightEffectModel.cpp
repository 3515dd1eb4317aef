/*
 * Runs a flight as one tween that writes x_ and y_, shows the view and calls the subclass after
 * each step. It starts after two signals, picture made and path given, and ends through the
 * removal callback. The model must be owned by a shared_ptr, because the tween is built from
 * shared_from_this.
 */
#include "gameViews/animationEffects/FlightEffectModel.h"

#include "platform/display/Director.h"
#include "platform/display/Juggler.h"
#include "platform/display/Transitions.h"

namespace zelvo {

namespace pd = platform::display;

void FlightEffectModel::initClass(std::shared_ptr<pd::DisplayObject> view, std::function<void()> removed) {
    view_ = std::move(view);
    removed_ = std::move(removed);
    if (view_) view_->visible(false);
}

void FlightEffectModel::imgCreated() { tryStart(); }

void FlightEffectModel::startMove(const StartAndEnd& path) {
    path_ = path;
    x_ = path.sx;
    y_ = path.sy;
    tryStart();
}

void FlightEffectModel::tryStart() {
    // The flag only marks that one signal has come. If the path is first, startMove sets it and
    // returns, and imgCreated then gets past this test and builds the tween.
    if (!mCreated) {
        mCreated = true;
        return;
    }
    // fly_ stays set until dispose, so a further signal starts no second tween.
    if (fly_ || !view_) return;
    // The tween holds the model weakly: once the model is gone it stops without a call.
    auto tween = std::make_shared<pd::Tween>(shared_from_this(), timeFly_, pd::Transitions::EASE_OUT_CUBIC);
    tween->animateBezier([this] { return x_; }, [this](double v) { x_ = v; }, path_.controlX(), path_.ex)
        .animateBezier([this] { return y_; }, [this](double v) { y_ = v; }, path_.controlY(), path_.ey)
        .onUpdate([this] {
            view_->visible(true);
            moved();
        })
        .onComplete([this] { arrived(); });
    fly_ = tween;
    if (auto* director = pd::Director::current()) director->juggler().add(tween);
}

void FlightEffectModel::addTween(std::shared_ptr<pd::Tween> tween) {
    other_ = tween;
    if (auto* director = pd::Director::current()) director->juggler().add(std::move(tween));
}

bool FlightEffectModel::remove() {
    // The callback is moved out and cleared before it runs, because it can lead back into dispose
    // or free this model. A nested call finds it empty and returns false, and no member is touched
    // after it returns.
    auto removed = std::move(removed_);
    removed_ = nullptr;
    if (!removed) return false;
    removed();
    return true;
}

void FlightEffectModel::dispose() {
    removed_ = nullptr;
    if (auto* director = pd::Director::current()) {
        // The destructor calls dispose again, so each tween is tested here and reset below.
        if (fly_) director->juggler().remove(fly_.get());
        if (other_) director->juggler().remove(other_.get());
    }
    fly_.reset();
    other_.reset();
    view_.reset();
}

}  // namespace zelvo
