/*
 * Coordinates the stop of the three turning pieces. The star brakes first and yields its resting
 * angle, and both value wheels are then aimed at that angle. While they slow down, a frame
 * listener on the view lowers the spinning sound with them. Each wheel reports its own end to
 * stopEnd, which finishes the stop only when both are standing.
 */
#include "gameViews/Bonus/reels/ReelsModel.h"

#include "gameViews/Bonus/reels/BigReel.h"
#include "gameViews/Bonus/reels/ReelStar.h"
#include "gameViews/Bonus/reels/ReelsView.h"
#include "gameViews/Bonus/reels/SmallReel.h"
#include "gameViews/barrel/BarrelSounds.h"
#include "platform/display/Events.h"
#include "utils/globals/MainServerVars.h"
#include "utils/globals/ZelvoReel.h"

namespace zelvo {

void ReelsModel::stopReel(std::function<void()> callback) {
    auto view = view_.lock();
    if (!view || !view->starReel() || !view->smallReel() || !view->bigReel()) return;
    callback_ = std::move(callback);
    stopAngle_ = view->starReel()->clickStop();

    // One volume listener serves the whole stop; a second call while it is active reuses it. It
    // captures the model weakly, so the view does not keep the model alive.
    if (!volumeListener_) {
        std::weak_ptr<EventDispatcher> weak = weak_from_this();
        volumeListener_ = view->addEventListener(platform::display::EnterFrameEvent::ENTER_FRAME, [weak] {
            if (auto self = std::static_pointer_cast<ReelsModel>(weak.lock())) self->changeVolume();
        });
    }

    // Without a server result the wheels still stop, on the values 1 and 8. The first value
    // belongs to the small wheel, the second to the big one.
    const auto reel = MainServerVars::zelvoReel();
    const int first = reel ? reel->firstReal() : 1;
    const int second = reel ? reel->secondReal() : 8;
    std::weak_ptr<EventDispatcher> weak = weak_from_this();
    const auto end = [weak] {
        if (auto self = std::static_pointer_cast<ReelsModel>(weak.lock())) self->stopEnd();
    };
    view->bigReel()->moveStop(stopAngle_, view->bigReel()->indexOf(second), end);
    view->smallReel()->moveStop(stopAngle_, view->smallReel()->indexOf(first), end);
}

void ReelsModel::changeVolume() {
    auto view = view_.lock();
    if (!view) return;
    // Each wheel's ratio is 2 at full speed, so the volume starts at 20 + 20 + 20 = 60 and sinks
    // towards 20 as the wheels slow down.
    const double volume = 20 + 10 * view->smallReel()->procentSpeed() + 10 * view->bigReel()->procentSpeed();
    if (auto* sounds = barrel_sounds::service()) sounds->controlledVolume(EmbdedSounds::ZELVO_REEL_WOOD_SPIN, volume);
}

void ReelsModel::stopVolume() {
    if (!volumeListener_) return;
    if (auto view = view_.lock())
        view->removeEventListener(platform::display::EnterFrameEvent::ENTER_FRAME, volumeListener_);
    volumeListener_ = 0;
}

void ReelsModel::stopEnd() {
    auto view = view_.lock();
    // The wheel that ends first finds the other still turning and leaves here; the second one gets
    // past. This relies on ValueReel::move setting isStoped before it calls back.
    if (!view || !view->smallReel()->isStoped || !view->bigReel()->isStoped) return;
    stopVolume();
    if (auto* sounds = barrel_sounds::service()) {
        sounds->controlledVolume(EmbdedSounds::ZELVO_REEL_WOOD_SPIN, 0);
        sounds->soundStop(EmbdedSounds::ZELVO_REEL_WOOD_SPIN);
    }
    // Moved out and cleared before the call, so the callback may dispose the model or store a new
    // callback without disturbing the one being run.
    if (auto callback = std::move(callback_)) {
        callback_ = nullptr;
        callback();
    }
}

void ReelsModel::dispose() {
    stopVolume();
    callback_ = nullptr;
    view_.reset();
}

}  // namespace zelvo
