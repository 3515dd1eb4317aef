/*
 * Moves one drum, by a spin or by a finger. A spin goes through the phases Starting, Turning,
 * WaitBrake, Braking, Settling and Rest; startRotation() and beforeStop() push it on from outside,
 * and onEnterFrame() does the rest frame by frame. During Turning a tween drives the speed, while
 * from Braking on the angle itself is computed, so that the drum ends exactly at rest. A finger
 * can take the drum only while it is not moving, and its release either asks for a spin or sends
 * the drum back in small steps. movStatus_ is true from the start of turning to the end of
 * settling.
 */
#include "gameViews/barrel/BarrelVadar/BarrelVadarLineController.h"

#include <cmath>

#include "gameViews/GameMain.h"
#include "gameViews/GameModel.h"
#include "gameViews/barrel/BarrelVadar/BarrelVadarLineView.h"
#include "platform/display/Director.h"
#include "platform/display/Events.h"
#include "platform/display/TouchEvent.h"
#include "platform/display/Transitions.h"
#include "ui/components/touch/TouchInjector.h"
#include "platform/display/Tween.h"
#include "utils/globals/InterfaceMagicVars.h"
#include "utils/globals/MainServerVars.h"
#include "gameViews/barrel/BarrelSounds.h"
#include "utils/WeakSelf.h"

namespace zelvo {

namespace pd = platform::display;
using IMV = InterfaceMagicVars;

namespace {

constexpr double kRest = IMV::BARREL_VADAR_START_POSITIONS;
// A brake that has not turned over by then settles anyway: every spin ends.
constexpr int kBrakeFrameLimit = 400;
// Seconds of the storm's change of direction.
constexpr double kStormTurnSeconds = 3;

bool locked() {
    auto model = GameMain::main()->model();
    return model && model->isBarrelLocked();
}

}  // namespace

BarrelVadarLineController::BarrelVadarLineController(int lineNumber) : lineNumber_(lineNumber) {}

BarrelVadarLineController::~BarrelVadarLineController() = default;

void BarrelVadarLineController::initClass() {
    if (view_) return;
    view_ = std::make_shared<BarrelVadarLineView>(lineNumber_);
    std::weak_ptr<BarrelVadarLineController> weak = weakSelf(*this);
    view_->addEventListener(pd::EnterFrameEvent::ENTER_FRAME, [weak] {
        if (auto self = weak.lock()) self->onEnterFrame();
    });
    touchInjector_ = std::make_shared<TouchInjector>(view_);
    touchInjector_->addEventListener(TouchInjector::ON_DOWN, [weak] {
        auto self = weak.lock();
        if (!self) return;
        self->touchDown();
        // touchDown() refuses a locked or moving drum, so the finger is followed only if a drag
        // really began.
        if (self->dragging_) self->followDrag();
    });
}

// From a drag's "on_down" to its "on_up": the moves of the finger, wherever it goes.
void BarrelVadarLineController::followDrag() {
    // Listeners left from an earlier drag would apply each move twice.
    stopFollowingDrag();
    std::weak_ptr<BarrelVadarLineController> weak = weakSelf(*this);
    moveListener_ = touchInjector_->addEventListener(TouchInjector::ON_MOVE, [weak](platform::core::Event& event) {
        auto self = weak.lock();
        const auto* touchEvent = event.dataAs<pd::TouchEvent>();
        if (!self || !touchEvent) return;
        // The touch is looked up on the stage, so a finger that has slid off the drum still
        // counts.
        const pd::DisplayObject* stage = self->view_->stage();
        const auto* touch = touchEvent->getTouch(stage ? stage : self->view_.get(), pd::TouchPhase::MOVED);
        if (touch) self->touchMove(touch->globalX(), touch->previousGlobalX());
    });
    upListener_ = touchInjector_->addEventListener(TouchInjector::ON_UP, [weak] {
        auto self = weak.lock();
        if (!self) return;
        self->stopFollowingDrag();
        self->touchUp();
    });
}

void BarrelVadarLineController::stopFollowingDrag() {
    if (!touchInjector_) return;
    if (moveListener_) touchInjector_->removeEventListener(TouchInjector::ON_MOVE, moveListener_);
    if (upListener_) touchInjector_->removeEventListener(TouchInjector::ON_UP, upListener_);
    // Zero stands for no listener, which makes a second call harmless.
    moveListener_ = upListener_ = 0;
}

// The signed shorter way round, within -180 to 180. From 350 to 10 the difference is -340, which
// becomes 20; from 10 to 350 it becomes -20.
double BarrelVadarLineController::shortest(double from, double to) {
    double d = std::fmod(to - from, 360.0);
    if (d > 180) d -= 360;
    if (d < -180) d += 360;
    return d;
}

void BarrelVadarLineController::startRotation(int direction, double startTime, double delay) {
    // Both tests are needed: during the delay the phase is already Starting, but movStatus_ is
    // still false.
    if (movStatus_ || phase_ == Phase::Starting) return;
    direction_ = direction < 0 ? -1 : 1;
    // A step back left from a drag would otherwise go on, as it runs while movStatus_ is false,
    // that is, also during the delay.
    stepping_ = false;
    // A drag makes the faces static, and static faces keep their symbols; a spin needs them to
    // change.
    view_->isStatic(false);
    phase_ = Phase::Starting;
    // The delay comes in seconds and is rounded to milliseconds, so 0.0004 s counts as none and
    // the drum starts at once.
    const std::int64_t delayMs = std::llround(delay * 1000);
    if (delayMs <= 0) {
        beginTurning(startTime);
        return;
    }
    std::weak_ptr<BarrelVadarLineController> weak = weakSelf(*this);
    startTimer_ = platform::core::TimeoutHandle(delayMs, [weak, startTime] {
        if (auto self = weak.lock()) self->beginTurning(startTime);
    });
}

void BarrelVadarLineController::speedTween(double endSpeed, double seconds) {
    auto* director = pd::Director::current();
    if (!director) return;
    std::weak_ptr<BarrelVadarLineController> weak = weakSelf(*this);
    // The drum itself is the tween's target, which is how removeTweens() finds the tween later.
    auto tween = std::make_shared<pd::Tween>(sharedSelf(*this), seconds, pd::Transitions::EASE_OUT_CUBIC);
    tween->animate([weak] { auto self = weak.lock(); return self ? self->drivenSpeed_ : 0.0; },
                   [weak](double value) {
                       if (auto self = weak.lock()) {
                           self->drivenSpeed_ = value;
                           self->view_->speed(value);
                       }
                   },
                   endSpeed);
    director->juggler().add(tween);
}

void BarrelVadarLineController::beginTurning(double startTime) {
    movStatus_ = true;
    phase_ = Phase::Turning;
    speedTween(IMV::BARREL_VADAR_SPEED * direction_, startTime);
    // The view gets the present speed now, without waiting for the tween's first step.
    view_->speed(drivenSpeed_);
    view_->moving(true);
}

void BarrelVadarLineController::stormStart(int direction) {
    const int next = direction < 0 ? -1 : 1;
    // A drum already turning this way keeps its speed tween; only a real change of direction
    // starts a new one.
    if (next == direction_) return;
    direction_ = next;
    speedTween(IMV::BARREL_VADAR_SPEED * direction_, kStormTurnSeconds);
}

void BarrelVadarLineController::beforeStop() {
    // Only a drum in full turn can be asked to brake; a call during the delayed start or a second
    // call changes nothing.
    if (!movStatus_ || phase_ != Phase::Turning) return;
    // The braking distance is 40 frames of travel at the present speed: at 5 degrees a frame it is
    // 200 degrees.
    brakeDistance_ = std::abs(drivenSpeed_) * 40;
    phase_ = Phase::WaitBrake;
}

void BarrelVadarLineController::onEnterFrame() {
    switch (phase_) {
        case Phase::WaitBrake: {
            const double s = std::abs(drivenSpeed_);
            const double position = view_->stafPosition();
            // The way left to the rest angle in the direction of turning. A drum 10 degrees before
            // it has 10 left; one 10 degrees past it has 350 left.
            double remaining;
            if (direction_ < 0) {
                remaining = position - kRest;
                if (remaining < 0) remaining += 360;
            } else {
                remaining = 360 - position + kRest;
                if (remaining > 360) remaining -= 360;
            }
            // The way left is at most one turn by itself, so for a long braking distance a full
            // turn is added to let the two meet.
            if (brakeDistance_ > 360 + kRest + IMV::BARREL_VADAR_STOP_SKIDDING * direction_) remaining += 360;
            // The brake starts within the braking distance, on the frame whose step ends in it. A
            // braking distance shorter than a step (a drum asked to brake as it starts, when a busy
            // loop runs its delayed start and the look at the answer in one turn) can be stepped
            // over on every turn: such a drum brakes from where it stands.
            if (brakeDistance_ < s || (remaining <= brakeDistance_ && brakeDistance_ - s <= remaining))
                startBrake(remaining);
            break;
        }
        case Phase::Braking: {
            ++brakeFrame_;
            const double t = brakeFrame_;
            view_->stafPosition(brakeStart_ + brakeSpeed_ * t + brakeAcceleration_ * t * t / 2);
            // The drum has turned over once its computed speed points against the direction of the
            // spin.
            if ((brakeSpeed_ + brakeAcceleration_ * t) * direction_ < 0 || brakeFrame_ >= kBrakeFrameLimit) beginSettle();
            break;
        }
        case Phase::Settling: {
            ++settleFrame_;
            view_->stafPosition(settleStart_ - settleOffset_ * settleFrame_ / SETTLE_FRAMES);
            if (settleFrame_ >= SETTLE_FRAMES) endMove();
            break;
        }
        default:
            break;
    }
    // Steps back after a drag run here, outside the phases, and never while a spin moves the drum.
    if (stepping_ && !movStatus_) {
        // The last step is cut to what is left, so the drum does not overshoot its target.
        const double step = std::min(STEP_BACK, stepLeft_);
        stepLeft_ -= step;
        view_->moveByPosition(step * stepDirection_);
        if (stepLeft_ <= 0) stepping_ = false;
    }
}

void BarrelVadarLineController::startBrake(double remaining) {
    // The view stops turning by itself, as the brake now writes the angle on each frame.
    view_->moving(false);
    phase_ = Phase::Braking;
    brakeStart_ = view_->stafPosition();
    // The brake aims past the rest angle by the skid, and the settling then brings the drum back.
    const double travel = remaining + IMV::BARREL_VADAR_STOP_SKIDDING;
    brakeSpeed_ = drivenSpeed_;
    // Solves travel = speed x t + acceleration x t x t / 2 for t = BRAKE_FRAMES, with the sign of
    // the direction. If the travel is just half of speed x BRAKE_FRAMES, the speed reaches zero on
    // that very frame.
    brakeAcceleration_ =
        (2 * travel / (BRAKE_FRAMES * BRAKE_FRAMES) - 2 * std::abs(brakeSpeed_) / BRAKE_FRAMES) * direction_;
    brakeFrame_ = 0;
    setResultFacesBeforeBrake(travel);
}

void BarrelVadarLineController::setResultFacesBeforeBrake(double travel) {
    // A result face that will not pass behind the drum during the brake would keep a symbol
    // drawn before the answer: it takes the stored one now.
    const auto& faces = view_->faces();
    for (std::size_t k = 0; k < 3 && k < faces.size(); ++k) {
        const double c = faces[k]->angle();
        // Going forward, a shown face hides past 180, and a hidden one must first come round to
        // the front, so its limit is 360 + 180 = 540. A face at 100 with 90 to travel reaches 190
        // and hides; one at 200 with 300 to travel reaches 500 and does not. Going backward, both
        // kinds are behind the drum just after passing 0, so the travel must exceed the angle.
        const bool passesBehind = direction_ > 0 ? (c <= 180 ? c + travel > 180 : c + travel > 540) : travel > c;
        if (!passesBehind) faces[k]->createSlotNewImg();
    }
}

void BarrelVadarLineController::beginSettle() {
    phase_ = Phase::Settling;
    // The speed tween may still be running and would write a speed to the view after the drum has
    // come to rest.
    if (auto* director = pd::Director::current()) director->juggler().removeTweens(sharedSelf(*this));
    settleStart_ = view_->stafPosition();
    // The way back to the rest angle is the short one, so the last step lands exactly on it.
    settleOffset_ = -shortest(settleStart_, kRest);
    settleFrame_ = 0;
}

void BarrelVadarLineController::endMove() {
    // The faces are put right before END_MOVE goes out, so listeners meet the final symbols.
    checkResultFaces();
    phase_ = Phase::Rest;
    drivenSpeed_ = 0;
    view_->speed(0);
    view_->moving(false);
    // All state is back at rest before the event, so a listener that starts the next spin is not
    // refused.
    movStatus_ = false;
    // The listeners may end the spin; the drum stays alive for its sound.
    const auto keep = sharedSelf(*this);
    dispatchEventWith(END_MOVE);
    barrel_sounds::play("slot_stop");
}

// The last word on the result: where a stored symbol exists and the face shows another, the face
// is changed in place. A stored -1 leaves the face as it is.
void BarrelVadarLineController::checkResultFaces() {
    const auto& faces = view_->faces();
    for (std::size_t k = 0; k < 3 && k < faces.size(); ++k) {
        const int stored = MainServerVars::getSlotName(lineNumber_, static_cast<int>(k));
        if (stored != -1 && faces[k]->imgType() != stored) faces[k]->setSymbol(stored);
    }
}

void BarrelVadarLineController::customDrag(double degrees) {
    // Faces moved by a finger keep their symbols, even when they pass behind the drum and return.
    view_->isStatic(true);
    view_->moveByPosition(degrees);
}

void BarrelVadarLineController::stepTowards(double target, int direction) {
    double left = shortest(view_->stafPosition(), target) * direction;
    // The wrong sign means that the target lies behind, so the drum goes the long way. From 20 to
    // 10 with direction 1 the product is -10, which gives 350 degrees to go; with direction -1 it
    // is 10.
    if (left < 0) left += 360;
    stepLeft_ = left;
    stepDirection_ = direction;
    stepping_ = left > 0;
}

void BarrelVadarLineController::wheelToStartPosition() {
    if (movStatus_) return;
    const double d = shortest(view_->stafPosition(), kRest);
    // Only a drum moved a little is brought back; one at MOVED_X_FOR_DRAG or further stays where
    // it is.
    if (std::abs(d) >= MOVED_X_FOR_DRAG || d == 0) return;
    stepTowards(kRest, d > 0 ? 1 : -1);
}

void BarrelVadarLineController::touchDown() {
    if (locked() || movStatus_) return;
    // A drag counts as quick until the timer below clears the flag, and a quick release needs less
    // travel to start a spin.
    dragging_ = true;
    quickRelease_ = true;
    stepping_ = false;
    dragStart_ = view_->stafPosition();
    lastMoveDirection_ = 0;
    std::weak_ptr<BarrelVadarLineController> weak = weakSelf(*this);
    dragTimer_ = platform::core::TimeoutHandle(DRAG_QUICK_MS, [weak] {
        if (auto self = weak.lock()) self->quickRelease_ = false;
    });
}

void BarrelVadarLineController::touchMove(double stageX, double previousStageX) {
    if (!dragging_) return;
    int moveDirection = 0;
    if (stageX > previousStageX) moveDirection = 1;
    if (stageX < previousStageX) moveDirection = -1;
    lastMoveDirection_ = moveDirection;
    // Only the sign of the finger's move counts: each sideways move event turns the drum by 2
    // degrees, however far the finger went. A purely vertical move gives 0 and also clears the
    // last direction.
    const double step = 2.0 * moveDirection;
    view_->isStatic(true);
    view_->moveByPosition(step);
    dispatchEventWith(LINE_DRAG, false, Json{{"line", lineNumber_}, {"position", step}});
}

void BarrelVadarLineController::touchUp() {
    if (!dragging_) return;
    dragging_ = false;
    // The travel is measured from the drum's angles and not from the finger, and the short way
    // round copes with a drag across 0 degrees.
    const double moved = shortest(dragStart_, view_->stafPosition());
    const double distance = std::abs(moved);
    const int netDirection = moved < 0 ? -1 : 1;
    if (quickRelease_) {
        dragTimer_.cancel();
        quickRelease_ = false;
        // A quick flick needs half the usual distance. The spin follows the finger's last
        // direction, which may differ from the net travel.
        if (lastMoveDirection_ != 0 && distance >= MOVED_X_FOR_DRAG * 0.5) {
            dispatchEventWith(NEED_START_DRAG, false, Json{{"line", lineNumber_}, {"direction", lastMoveDirection_}});
            return;
        }
    }
    if (distance >= MOVED_X_FOR_DRAG && lastMoveDirection_ != 0) {
        dispatchEventWith(NEED_START_DRAG, false, Json{{"line", lineNumber_}, {"direction", lastMoveDirection_}});
        return;
    }
    // Too short a drag is undone: the drum goes back against its net movement, and the event below
    // sends the others to rest.
    stepTowards(dragStart_, -netDirection);
    dispatchEventWith(CUSTOM_DRAG_ENDED, false, Json{{"line", lineNumber_}});
}

void BarrelVadarLineController::dispose() {
    startTimer_.cancel();
    dragTimer_.cancel();
    if (touchInjector_) touchInjector_->dispose();
    touchInjector_.reset();
    moveListener_ = upListener_ = 0;
    // A speed tween left in the juggler would go on writing to the view disposed of below.
    if (auto* director = pd::Director::current()) director->juggler().removeTweens(sharedSelf(*this));
    removeEventListeners();
    if (view_) {
        view_->removeFromParent();
        view_->dispose();
    }
}

}  // namespace zelvo
