/*
 * Animates a number by tweening `obj_.win` and pushing its rounded value to the view at each
 * update. Both `show` and `countUp` call `stopCount` first, so a model has one running tween at
 * most. The tween's callbacks hold the model weakly, so the model must be owned by a `shared_ptr`
 * for a count-up to work.
 */
#include "gameViews/footer/footerBetAndWin/WinCountModel.h"

#include <cmath>

#include "platform/display/Director.h"
#include "platform/display/Juggler.h"
#include "platform/display/Transitions.h"

namespace zelvo {

using platform::display::Director;
using platform::display::Transitions;
using platform::display::Tween;

WinCountModel::WinCountModel(std::shared_ptr<WinDisplayView> view) : view_(std::move(view)) {}

WinCountModel::~WinCountModel() { stopCount(); }

// Halves go up, not away from zero: 2.5 gives 3 and -2.5 gives -2.
int WinCountModel::roundHalfUp(double value) { return static_cast<int>(std::floor(value + 0.5)); }

void WinCountModel::show(int value) {
    stopCount();
    mWin_ = value;
    if (view_) view_->win(value);
}

void WinCountModel::countUp(double from, int to) {
    stopCount();
    if (!Director::current()) {
        show(to);
        return;
    }
    play_ = true;
    obj_.win = from;
    std::weak_ptr<WinCountModel> weak = weak_from_this();
    tween_ = std::make_shared<Tween>(nullptr, COUNT_SECONDS, Transitions::LINEAR);
    tween_->animate(
        [weak] {
            auto self = weak.lock();
            return self ? self->obj_.win : 0.0;
        },
        [weak](double v) {
            if (auto self = weak.lock()) self->obj_.win = v;
        },
        static_cast<double>(to));
    tween_->onUpdate([weak] {
        if (auto self = weak.lock()) self->update();
    });
    tween_->onComplete([weak, to] {
        auto self = weak.lock();
        if (!self) return;
        // The tween is released before `show`, so the `stopCount` inside it finds nothing to
        // remove from the juggler during the tween's own callback. `show` then sets the exact
        // target.
        self->play_ = false;
        self->tween_.reset();
        self->show(to);
    });
    Director::mainJuggler().add(tween_);
}

void WinCountModel::update() {
    mWin_ = roundHalfUp(obj_.win);
    if (view_) view_->win(mWin_);
}

void WinCountModel::stopCount() {
    play_ = false;
    if (!tween_) return;
    auto tween = std::move(tween_);
    tween_.reset();
    if (Director::current()) Director::mainJuggler().remove(tween);
}

void WinCountModel::dispose() {
    stopCount();
    view_.reset();
}

}  // namespace zelvo
