/*
 * Runs scale tweens on the current director's juggler and re-places the object at each update from
 * its current width and height. Both directions go through tweenTo(), which uses the point taken
 * when the object was set and the frames and ease chosen beforehand. The object is held weakly, so
 * once it is gone later calls do nothing.
 */
#include "utils/helpers/animations/ScaleByCenter.h"

#include <utility>

#include "platform/display/Director.h"
#include "platform/display/Tween.h"

namespace zelvo {

namespace pd = platform::display;

namespace {
pd::Juggler* juggler() {
    pd::Director* director = pd::Director::current();
    return director ? &director->juggler() : nullptr;
}
}  // namespace

ScaleByCenter::ScaleByCenter(std::shared_ptr<pd::DisplayObject> object) { this->object(std::move(object)); }

ScaleByCenter::~ScaleByCenter() { reset(); }

void ScaleByCenter::object(std::shared_ptr<pd::DisplayObject> value) {
    object_ = value;
    // Taken once: a tween moves x and y, so afterwards they no longer give this point.
    point_ = value ? pd::Point{value->x(), value->y()} : pd::Point{};
}

void ScaleByCenter::animateTo(Next next, double animateAlpha) { tweenTo(scaleFactor_, animateAlpha, std::move(next)); }

void ScaleByCenter::animateFrom(Next next) { tweenTo(1, -1, std::move(next)); }

void ScaleByCenter::tweenTo(double scale, double alpha, Next next) {
    auto target = object_.lock();
    pd::Juggler* j = juggler();
    // Without an object or a director nothing is started, and `next` is not called.
    if (!target || !j) return;
    j->removeTweens(target);
    auto tween = ease_.empty() ? std::make_shared<pd::Tween>(target, frames_)
                               : std::make_shared<pd::Tween>(target, frames_, ease_);
    tween->inFrames(true).animate("scaleX", scale).animate("scaleY", scale);
    // The -1 that animateFrom() passes leaves the alpha as it is; 0 still counts as a target.
    if (alpha > -1) tween->animate("alpha", alpha);
    // The tween's callbacks hold the object weakly and the point by value, never this helper.
    std::weak_ptr<pd::DisplayObject> weak = target;
    const pd::Point at = point_;
    tween->onUpdate([weak, at] {
        if (auto o = weak.lock()) {
            // With the point at x 100 and a width grown to 44, x becomes 100 - 22 = 78.
            o->x(at.x - o->width() / 2);
            o->y(at.y - o->height() / 2);
        }
    });
    if (next) tween->onComplete(std::move(next));
    j->add(tween);
}

void ScaleByCenter::reset() {
    auto target = object_.lock();
    pd::Juggler* j = juggler();
    if (target && j) j->removeTweens(target);
}

void ScaleByCenter::dispose() {
    reset();
    object_.reset();
}

}  // namespace zelvo
