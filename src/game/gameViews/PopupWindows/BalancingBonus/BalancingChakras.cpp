/*
 * Runs the ceremony from one repeating timer. initClass builds the icons, playChakras starts the
 * timer, and tick turns its count into elapsed time, which either flashes the next icon or ends
 * the show. At the end the opened chakras are lit and the callback given to showAll runs, so that
 * callback has to be set before then.
 */
#include "gameViews/PopupWindows/BalancingBonus/BalancingChakras.h"

#include <algorithm>

#include "gameViews/PopupWindows/BalancingBonus/BalancingChakra.h"
#include "gameViews/barrel/BarrelSounds.h"
#include "utils/globals/GlobalChackra.h"
#include "utils/globals/MainServerVars.h"
#include "utils/globals/user/Player.h"

namespace zelvo {

BalancingChakras::~BalancingChakras() { stopTimer(); }

void BalancingChakras::initClass() {
    touchable(false);
    const auto& all = MainServerVars::user().allChackras();
    if (!all) return;
    std::size_t i = 0;
    for (const auto& chakra : *all) {
        // A null definition is skipped without leaving a gap, since i counts only placed icons:
        // the third icon stands at 460 - 2 * 40 = 380.
        if (!chakra) continue;
        auto icon = std::make_shared<BalancingChakra>();
        icon->initChakra(chakra->iconImage().value_or(""), chakra->id());
        icon->x(COLUMN_X);
        icon->y(LOWEST_Y - STEP_Y * static_cast<double>(i));
        addChild(icon);
        chakras_.push_back(std::move(icon));
        ++i;
    }
}

void BalancingChakras::playChakras() {
    // A call during a running ceremony is ignored; after the end a new call starts again from the
    // first icon.
    if (timer_) return;
    barrel_sounds::play(EmbdedSounds::BALANCE_BONUS);
    index_ = 0;
    timer_ = std::make_shared<platform::core::Timer>(TICK_MS, 0);
    std::weak_ptr<EventDispatcher> weak = weak_from_this();
    timer_->addEventListener(platform::core::Timer::TIMER, [weak] {
        if (auto self = std::static_pointer_cast<BalancingChakras>(weak.lock())) self->tick();
    });
    timer_->start();
}

void BalancingChakras::tick() {
    if (!timer_) return;
    const std::int64_t t = static_cast<std::int64_t>(timer_->currentCount()) * TICK_MS;
    if (t >= LAST_AKCENT) {
        stopTimer();
        end();
        return;
    }
    // With 100 ms ticks the time 150 is reached at t = 200 and 820 at t = 900. Both size checks
    // are needed: icons past the eighth have no time and never flash, though end can still light
    // them.
    if (index_ < CHAKRA_TIMING.size() && index_ < chakras_.size() && t >= CHAKRA_TIMING[index_]) {
        chakras_[index_]->playChackra();
        ++index_;
    }
}

void BalancingChakras::end() {
    const auto& opened = MainServerVars::user().userChackras();
    for (const auto& icon : chakras_) {
        const bool isOpened = opened && std::any_of(opened->begin(), opened->end(), [&](const auto& chakra) {
                                  return chakra && chakra->id() == icon->id();
                              });
        if (isOpened) icon->showAll();
    }
    // The callback is moved out before it runs, so it fires once at most. It comes last because it
    // may close the window that owns this column.
    auto callback = std::move(showAll_);
    showAll_ = nullptr;
    if (callback) callback();
}

void BalancingChakras::stopTimer() {
    if (!timer_) return;
    timer_->stop();
    timer_->removeEventListeners();
    timer_.reset();
}

void BalancingChakras::dispose() {
    stopTimer();
    showAll_ = nullptr;
    for (const auto& icon : chakras_) icon->dispose();
    chakras_.clear();
    Sprite::dispose();
}

}  // namespace zelvo
