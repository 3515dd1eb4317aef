/*
 * Drives a bubble from Hidden through Opening, Holding and Fading and back to Hidden. One object
 * runs each phase: a delayed call counted in frames, a timer in milliseconds, then a tween; its
 * end starts the next step. The callbacks hold the bubble weakly, so it must be owned by a shared
 * pointer before `show` is called.
 */
#include "gameViews/StageFriendList/components/Notification/NotificationProto.h"

#include "gameViews/StageFriendList/components/Notification/NotificationBackgroundTexture.h"
#include "platform/core/Timer.h"
#include "platform/display/DelayedCall.h"
#include "platform/display/Director.h"
#include "platform/display/Image.h"
#include "platform/display/Transitions.h"
#include "platform/display/Tween.h"
#include "utils/EmbdedGraphick/MainTextureUI.h"

namespace zelvo {

namespace pd = platform::display;
namespace pcore = platform::core;

namespace {
pd::Juggler* juggler() {
    // Looked up at each use, since a bubble can be stopped or destroyed when there is no current
    // director.
    auto* director = pd::Director::current();
    return director ? &director->juggler() : nullptr;
}
}  // namespace

NotificationProto::NotificationProto() { alpha(0); }

NotificationProto::~NotificationProto() { stopCycle(); }

void NotificationProto::show(Callback onComplete) {
    if (disposed()) return;
    onComplete_ = std::move(onComplete);
    visible(true);
    alpha(1);
    // A bubble that opens or holds keeps its time; a fading one, or one not shown, starts afresh.
    if (phase_ == Phase::Opening || phase_ == Phase::Holding) return;
    // Without this the running fade would go on lowering the alpha that was just set to 1.
    stopCycle();
    startCycle();
}

void NotificationProto::startCycle() {
    phase_ = Phase::Opening;
    std::weak_ptr<pcore::EventDispatcher> weak = weak_from_this();
    opening_ = std::make_shared<pd::DelayedCall>(
        [weak] {
            if (auto self = std::static_pointer_cast<NotificationProto>(weak.lock())) self->startHold();
        },
        SHOW_FRAMES, true);
    if (auto* j = juggler()) j->add(opening_);
}

void NotificationProto::startHold() {
    // The step is taken only from Opening, so a late call after `stopCycle`, which sets Hidden,
    // starts no hold.
    if (disposed() || phase_ != Phase::Opening) return;
    opening_.reset();
    phase_ = Phase::Holding;
    hold_ = std::make_shared<pcore::Timer>(HOLD_MS, 1);
    std::weak_ptr<pcore::EventDispatcher> weak = weak_from_this();
    hold_->addEventListener(pcore::Timer::TIMER_COMPLETE, [weak] {
        if (auto self = std::static_pointer_cast<NotificationProto>(weak.lock())) self->startFade();
    });
    hold_->start();
}

void NotificationProto::startFade() {
    if (disposed() || phase_ != Phase::Holding) return;
    hold_.reset();
    phase_ = Phase::Fading;
    auto self = std::static_pointer_cast<NotificationProto>(shared_from_this());
    fade_ = std::make_shared<pd::Tween>(self, FADE_FRAMES, pd::Transitions::LINEAR);
    std::weak_ptr<pcore::EventDispatcher> weak = self;
    // A raw pointer, used only to compare identity: a shared one captured in the tween's own
    // callback would keep the tween alive for good.
    const pd::Tween* tween = fade_.get();
    fade_->inFrames(true).fadeTo(0).onComplete([weak, tween] {
        auto bubble = std::static_pointer_cast<NotificationProto>(weak.lock());
        // An abandoned fade ends nothing.
        if (bubble && bubble->fade_.get() == tween) bubble->faded();
    });
    if (auto* j = juggler()) j->add(fade_);
}

void NotificationProto::faded() {
    fade_.reset();
    phase_ = Phase::Hidden;
    // The callback may free this bubble: it runs last, from a copy, holding the bubble.
    auto keep = shared_from_this();
    // A moved-from function has an unspecified value, hence the explicit clear. Clearing before
    // the call also lets the callback pass a new one through `show` without losing it.
    Callback done = std::move(onComplete_);
    onComplete_ = nullptr;
    if (done) done();
}

void NotificationProto::stopCycle() {
    if (opening_) {
        opening_->cancel();
        if (auto* j = juggler()) j->remove(opening_.get());
        opening_.reset();
    }
    if (hold_) {
        hold_->stop();
        hold_.reset();
    }
    if (fade_) {
        if (auto* j = juggler()) j->remove(fade_.get());
        fade_.reset();
    }
    // Reached from any phase, also when nothing runs; `show` relies on Hidden here before it
    // starts a new cycle.
    phase_ = Phase::Hidden;
}

std::shared_ptr<pd::Image> NotificationProto::addBackground() {
    auto back = MainTextureUI::createImgByName(NotificationBackgroundTexture::getTexture());
    if (back) addChild(back);
    return back;
}

void NotificationProto::dispose() {
    // Dropped first, so a bubble that is disposed midway never reports that it faded out.
    onComplete_ = nullptr;
    stopCycle();
    Sprite::dispose();
}

}  // namespace zelvo
