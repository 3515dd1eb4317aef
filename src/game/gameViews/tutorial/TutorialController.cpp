/*
 * Runs one tutorial hint at a time from appearing to removal. `showTutorial` asks the model for
 * the step and its view and scales that view in; the close button and `forceFinishTutorialStep`
 * both end in `closeHint`, which saves the step and scales the view out; `hidden` then cleans up
 * and dispatches `CLOSE`. `_component` and `closing_` carry the state between these calls, and
 * `dropComponent` resets both.
 */
#include "gameViews/tutorial/TutorialController.h"

#include "gameViews/tutorial/views/TutorialStepView.h"
#include "platform/display/Transitions.h"
#include "utils/DebugTrace.h"
#include "utils/WeakSelf.h"
#include "utils/helpers/animations/ScaleByCenter.h"

namespace zelvo {

namespace pd = platform::display;

TutorialController::TutorialController() : ViewController(std::make_shared<TutorialView>()) {}

TutorialController::~TutorialController() = default;

bool TutorialController::showTutorial() {
    const int step = _model.CurrentStep();
    // Runs before the checks, so a false result also leaves no hint on screen, and a hint replaced
    // this way dispatches no `CLOSE`.
    dropComponent();
    if (step < 0 || !_model.isAllowStepCondition(step)) return false;
    _component = _model.makeStepView(step);
    if (!_component) return false;
    // The listener captures a bare `this`, so it must be taken off before the controller goes;
    // `closeHint` and `dropComponent` both do so.
    closeListener_ = _component->addEventListener(TutorialStepView::CLOSE, [this] { closeHint(); });

    // Scaled in from nothing around its centre: the place the step view stands at.
    _component->scaleX(0);
    _component->scaleY(0);
    view()->addChild(_component);
    _scaleByCenterComponent = std::make_unique<ScaleByCenter>(_component);
    _scaleByCenterComponent->frames(SCALE_FRAMES);
    _scaleByCenterComponent->scaleFactor(1);
    _scaleByCenterComponent->ease(pd::Transitions::EASE_OUT_ELASTIC);
    _scaleByCenterComponent->animateTo();
    DebugTrace::write("tutorial: hint " + std::to_string(step) + " shown");
    return true;
}

void TutorialController::forceFinishTutorialStep(int step) {
    if (!_component || closing_ || step != _model.CurrentStep()) return;
    closeHint();
}

void TutorialController::closeHint() {
    if (!_component || closing_) return;
    closing_ = true;
    _component->removeEventListener(closeListener_);
    closeListener_ = 0;
    DebugTrace::write("tutorial: hint " + std::to_string(_model.CurrentStep()) + " hides");
    // Moves the step on before the animation starts: while hint 0 is still shrinking,
    // `CurrentStep()` already answers 1.
    _model.finishCurrentStep();
    if (!_scaleByCenterComponent) _scaleByCenterComponent = std::make_unique<ScaleByCenter>(_component);
    _scaleByCenterComponent->scaleFactor(0);
    _scaleByCenterComponent->ease(pd::Transitions::EASE_IN_ELASTIC);
    // The tween holds the controller weakly: a disposed tutorial hears nothing.
    std::weak_ptr<TutorialController> weak = weakSelf(*this);
    const auto hiding = _component;
    _scaleByCenterComponent->animateTo([weak, hiding] {
        auto self = weak.lock();
        // If `showTutorial` has put up another hint meanwhile, the end of the old animation must
        // not remove the new one.
        if (self && self->_component == hiding) self->hidden();
    });
}

void TutorialController::hidden() {
    // Cleans up before dispatching, so a listener may call `showTutorial` at once and keep its new
    // hint.
    dropComponent();
    DebugTrace::write("tutorial: hint hidden");
    dispatchEventWith(CLOSE);
}

void TutorialController::dropComponent() {
    // The animation is stopped before the view it works on is disposed.
    if (_scaleByCenterComponent) _scaleByCenterComponent->dispose();
    _scaleByCenterComponent.reset();
    closing_ = false;
    if (!_component) return;
    // Moved to a local first, so code reached during the removal already finds no current hint.
    auto component = std::move(_component);
    _component.reset();
    component->removeEventListener(closeListener_);
    closeListener_ = 0;
    component->removeFromParent();
    component->dispose();
}

void TutorialController::dispose() {
    dropComponent();
    ViewController::dispose();
}

}  // namespace zelvo
