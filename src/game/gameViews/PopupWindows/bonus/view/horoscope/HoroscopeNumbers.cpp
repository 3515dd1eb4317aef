/*
 * Produces digits in a chain of one-shot timers: play arms the first, and each one that fires adds
 * a digit and arms the next while allowed_ holds.
 */
#include "gameViews/PopupWindows/bonus/view/horoscope/HoroscopeNumbers.h"

#include <vector>

#include "gameViews/PopupWindows/bonus/view/horoscope/HoroscopeNumber.h"

namespace zelvo {

void HoroscopeNumbers::play() {
    if (disposed()) return;
    allowed_ = true;
    // A timer left armed by stop is reused, so stop and play in quick succession do not start a
    // second chain.
    if (!timer_.pending()) arm();
}

void HoroscopeNumbers::arm() {
    std::weak_ptr<platform::core::EventDispatcher> weak = weak_from_this();
    timer_ = platform::core::TimeoutHandle(NEW_NUBER, [weak] {
        auto self = std::static_pointer_cast<HoroscopeNumbers>(weak.lock());
        if (self && !self->disposed()) self->next();
    });
}

void HoroscopeNumbers::next() {
    auto digit = std::make_shared<HoroscopeNumber>();
    // Added before initClass, since without a Director the digit removes and disposes itself
    // inside that call.
    addChild(digit);
    digit->initClass();
    if (allowed_) arm();
}

void HoroscopeNumbers::dispose() {
    if (disposed()) return;
    allowed_ = false;
    timer_.cancel();
    Sprite::dispose();
}

}  // namespace zelvo
