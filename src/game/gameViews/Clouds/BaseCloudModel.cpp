/*
 * Runs a cloud's fades as timers that all act on the alpha of one shared view. Starting a fade
 * first stops those of the other direction, so the two never pull against each other. Ten ticks
 * cover the whole range, so the eleven of a fade-out are enough to reach its callback.
 */
#include "gameViews/Clouds/BaseCloudModel.h"

#include <algorithm>

namespace zelvo {

BaseCloudModel::~BaseCloudModel() { dispose(); }

void BaseCloudModel::initClass(std::shared_ptr<platform::display::DisplayObject> view) {
    view_ = std::move(view);
    if (view_) view_->alpha(0);
    startShowCloud();
}

void BaseCloudModel::startShowCloud() {
    stopFades(true);
    returner_ = nullptr;
    startFade(false);
}

void BaseCloudModel::startRemoveCloud(Returner returner) {
    stopFades(false);
    returner_ = std::move(returner);
    startFade(true);
}

void BaseCloudModel::startFade(bool out) {
    auto timer = std::make_shared<platform::core::Timer>(TICK_MS, TICKS);
    platform::core::Timer* raw = timer.get();
    // The raw pointer avoids a cycle: a shared one held in the timer's own listener would keep the
    // timer alive.
    timer->addEventListener(platform::core::Timer::TIMER, [this, raw, out] { tick(raw, out); });
    fades_.push_back({timer, out});
    lastTimer_ = timer;
    timer->start();
}

void BaseCloudModel::stopFades(bool out) {
    std::erase_if(fades_, [out](const Fade& f) {
        if (f.out != out) return false;
        f.timer->stop();
        f.timer->removeEventListeners();
        return true;
    });
}

void BaseCloudModel::tick(platform::core::Timer* timer, bool out) {
    if (!view_) return;
    const double alpha = view_->alpha() + (out ? -STEP : STEP);
    view_->alpha(std::clamp(alpha, 0.0, 1.0));
    if (!out || view_->alpha() >= STEP) return;
    timer->removeEventListeners();
    // The callback may dispose and destroy this model, so it is moved to a local first and no
    // member is touched after the call.
    Returner returner = std::move(returner_);
    returner_ = nullptr;
    if (returner) returner();
}

void BaseCloudModel::dispose() {
    for (auto& f : fades_) {
        f.timer->stop();
        f.timer->removeEventListeners();
    }
    fades_.clear();
    lastTimer_.reset();
    returner_ = nullptr;
    view_.reset();
}

}  // namespace zelvo
