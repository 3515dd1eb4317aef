/*
 * Moves a fractional record with a tween on the director's juggler and passes its rounded value to
 * the show callback. A new count, an immediate show and the destructor all go through stop first.
 * The object must be owned by a shared_ptr, since the tween reaches it through a weak pointer.
 */
#include "gameViews/userProfileAndFunds/BalanceCount.h"

#include <cmath>

#include "platform/display/Director.h"
#include "platform/display/Tween.h"
#include "platform/json/Numbers.h"

namespace zelvo {

BalanceCount::~BalanceCount() { stop(); }

void BalanceCount::showNow(std::int32_t value) {
    stop();
    value_ = value;
    if (show_) show_(value_);
}

void BalanceCount::stop() {
    counting_ = false;
    if (!tween_) return;
    if (auto* director = platform::display::Director::current()) director->juggler().remove(tween_.get());
    tween_.reset();
}

void BalanceCount::countTo(std::int32_t target) {
    stop();
    *record_ = value_;
    auto* director = platform::display::Director::current();
    counting_ = true;
    if (!director) {
        // No animation clock: the count lands at once.
        *record_ = target;
        // step ignores calls while counting_ is false, so the flag drops only afterwards.
        step();
        counting_ = false;
        return;
    }
    // The tween's getter and setter share the record, so they stay valid even if this object goes
    // first.
    auto record = record_;
    tween_ = std::make_shared<platform::display::Tween>(record_, COUNT_SECONDS);
    tween_->animate([record] { return *record; }, [record](double v) { *record = v; }, target);
    std::weak_ptr<BalanceCount> weak = weak_from_this();
    tween_->onUpdate([weak] {
        if (auto self = weak.lock()) self->step();
    });
    tween_->onComplete([weak] {
        if (auto self = weak.lock()) {
            self->tween_.reset();
            self->counting_ = false;
        }
    });
    director->juggler().add(tween_);
}

void BalanceCount::step() {
    if (!counting_) return;
    // Halves go upward for negatives too: 2.5 gives 3, -2.5 gives -2.
    value_ = platform::json::clampInt32(std::floor(*record_ + 0.5));
    if (show_) show_(value_);
}

}  // namespace zelvo
