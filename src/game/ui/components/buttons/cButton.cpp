/*
 * Turns touches into button looks, sounds and clicks. initClass() builds a view and a model and
 * then listens for touches; onTouch() drives the transitions, which the model draws on the view. A
 * press also adds a pointer-release listener on the stage, and onRelease() produces the click from
 * it. Sizes are kept here and reach each new view, while text settings live in the view alone and
 * must follow initClass().
 */
#include "ui/components/buttons/cButton.h"

#include "platform/display/Stage.h"
#include "ui/components/buttons/ButtonSound.h"

namespace zelvo {

using platform::display::Cursor;
using platform::display::Stage;
using platform::display::TouchEvent;
using platform::display::TouchPhase;

cButton::~cButton() { stopRelease(); }

void cButton::currentWidth(double w) {
    // The stored value survives clearParams(), so makeViewAndModel() can give it to the next view
    // as well.
    mWidth = w;
    if (mView) mView->currentWidth(w);
}

void cButton::currentHeight(double h) {
    mHeight = h;
    if (mView) mView->currentHeight(h);
}

void cButton::scaleRectangle(const platform::display::Rectangle& rect) {
    mScaleRect = rect;
    if (mView) mView->scaleRectangle(rect);
}

// The states parameter is a copy of its own, so it outlives clearParams(), which resets mStates.
void cButton::initClass(std::optional<TextureStatesForButton> states) {
    clearParams();
    makeViewAndModel();
    mStates = std::move(states);
    if (mStates) createStates();
    addListeners();
}

void cButton::makeViewAndModel() {
    mView = createView();
    // The sizes must reach the view before createStates(), because the view applies them while it
    // makes each picture.
    mView->scaleRectangle(mScaleRect);
    mView->currentWidth(mWidth);
    mView->currentHeight(mHeight);
    addChild(mView);
    mMoldel = createModel();
    mMoldel->initClass(mView);
}

void cButton::createStates() {
    if (mView && mStates) mView->createStates(*mStates);
}

void cButton::addListeners() {
    // A second call adds nothing, so one touch is not handled twice.
    if (touchListener_) return;
    touchListener_ = addEventListener(TouchEvent::TOUCH, [this](platform::core::Event& e) {
        if (auto* touch = dynamic_cast<TouchEvent*>(&e)) onTouch(*touch);
    });
}

void cButton::clearParams() {
    if (touchListener_) removeEventListener(touchListener_);
    touchListener_ = 0;
    mTouch.reset();
    clearView();
}

void cButton::clearView() {
    if (mView) removeChild(mView.get(), true);
    mView.reset();
    if (mMoldel) mMoldel->dispose();
    mMoldel.reset();
    mStates.reset();
    mClickReturner = nullptr;
}

// The text settings go to the view made by initClass.
#define ZELVO_TO_VIEW(setter, type)       \
    void cButton::setter(type v) {        \
        if (mView) mView->setter(v);      \
    }
// Without a view the value is dropped, and a view rebuilt by initClass() starts from its own
// defaults, so these settings must then be made again.
ZELVO_TO_VIEW(text, const std::string&)
ZELVO_TO_VIEW(fontColor, const TextStatesForButton&)
ZELVO_TO_VIEW(fontX, double)
ZELVO_TO_VIEW(fontY, double)
ZELVO_TO_VIEW(fontWidth, double)
ZELVO_TO_VIEW(fontSize, double)
ZELVO_TO_VIEW(fontName, const std::string&)
ZELVO_TO_VIEW(fontHalign, const std::string&)
ZELVO_TO_VIEW(fontValign, const std::string&)
ZELVO_TO_VIEW(fontFilters, vButton::FilterMap)
ZELVO_TO_VIEW(fontBold, bool)
#undef ZELVO_TO_VIEW

void cButton::sound(const char* name) const {
    if (sounds_) ButtonSound::play(name);
}

void cButton::handCursor(bool hand) const {
    if (Stage* s = stage()) s->cursor(hand ? Cursor::Hand : Cursor::Auto);
}

bool cButton::touchNear(bool strictly) const {
    // Without a remembered touch or a stage there is nothing to measure, and the answer is false.
    if (!mTouch || !stage()) return false;
    const auto b = getBounds(stage());
    // With bounds from x = 100 and a width of 40, touches from 50 to 190 count as near; the strict
    // form leaves out 50 and 190 themselves.
    const double x = mTouch->globalX(), y = mTouch->globalY(), d = MAX_DRAG_DIST;
    if (strictly) return x > b.x - d && x < b.x + b.width + d && y > b.y - d && y < b.y + b.height + d;
    return x >= b.x - d && x <= b.x + b.width + d && y >= b.y - d && y <= b.y + b.height + d;
}

void cButton::onTouch(TouchEvent& event) {
    const auto* touch = event.getTouch(this);
    // The touch is copied because touchNear() reads it after this event, from stateUp() and
    // dispose().
    mTouch = touch ? std::optional(*touch) : std::nullopt;
    // A button that is not clickable still remembers the touch above, but changes neither cursor
    // nor look.
    if (!mClicked) return;
    handCursor(touch && mUseHandCursor && mEnabled);
    if (!touch) {
        if (mEnabled) upState();
        return;
    }
    const TouchPhase phase = touch->phase();
    if (phase == TouchPhase::BEGAN && !mIsDown) {
        downState();
        listenRelease();
        mIsDown = true;
    } else if (phase == TouchPhase::HOVER && !mIsDown) {
        overState();
    } else if (phase == TouchPhase::MOVED && mIsDown) {
        // Only the look returns to up here: mIsDown stays true and the release listener stays on,
        // so letting go far away still clicks.
        if (!touchNear()) upState();
    } else if (phase == TouchPhase::ENDED && mIsDown) {
        // The click comes from the release.
    } else {
        // Every other combination, such as a hover during a press, ends the press without a click.
        mIsDown = false;
        stopRelease();
        upState();
    }
}

void cButton::listenRelease() {
    Stage* s = stage();
    // A listener id that is already set means this press is being watched; a second listener would
    // click twice.
    if (!s || releaseListener_) return;
    releaseStage_ = s->weak_from_this();
    std::weak_ptr<platform::core::EventDispatcher> weak = weak_from_this();
    // The stage may outlive the button, so the listener holds a weak pointer and does nothing once
    // the button is gone.
    releaseListener_ = s->addEventListener(Stage::POINTER_UP, [weak] {
        if (auto self = weak.lock()) static_cast<cButton*>(self.get())->onRelease();
    });
}

void cButton::stopRelease() {
    if (auto s = releaseStage_.lock(); s && releaseListener_) s->removeEventListener(releaseListener_);
    releaseStage_.reset();
    releaseListener_ = 0;
}

void cButton::onRelease() {
    // This reference keeps the button alive to the end of the method, even if a listener or the
    // callback drops its last owner.
    auto keep = weak_from_this().lock();
    mIsDown = false;
    stopRelease();
    // Made not clickable or disabled during the press: the press ends without a click.
    if (!mClicked || !mEnabled || disposed()) return;
    upState();
    dispatchEventWith(TRIGGERED, true);
    // The callback is read after the event, so a listener that disposes or rebuilds the button
    // also cancels it. It runs as a copy because it may itself clear mClickReturner.
    if (auto callback = mClickReturner) callback();
}

void cButton::upState() {
    // state_is_down is left set on purpose of the sound rule in overState(): the first hover after
    // a press is silent and clears it.
    state_is_over = false;
    if (mMoldel) mMoldel->upState();
}

void cButton::downState() {
    state_is_down = true;
    state_is_over = false;
    sound(PRESS_SOUND);
    if (mMoldel) mMoldel->downState();
}

void cButton::overState() {
    // Repeated hover events stop here, so the sound and the fade start once per entry.
    if (state_is_over) return;
    if (!state_is_down) sound(OVER_SOUND);
    state_is_over = true;
    state_is_down = false;
    if (mMoldel) mMoldel->overState();
}

void cButton::up() {
    if (mMoldel) mMoldel->up();
}

void cButton::over() {
    if (mMoldel) mMoldel->over();
}

void cButton::stateUp(double alpha) {
    // Showing the up look makes the button clickable again after stateDisabled() or
    // stateChoosen(). If the last touch is still near, the over look is shown instead.
    mClicked = true;
    if (!mView) return;
    if (touchNear()) mView->stateOver(alpha);
    else mView->stateUp(alpha);
}

void cButton::stateDown(double alpha) {
    if (mMoldel) mMoldel->noAnimatedNewState();
    if (mView) mView->stateDown(alpha);
}

void cButton::stateOver(double alpha) {
    if (mView) mView->stateOver(alpha);
}

void cButton::stateDisabled(double alpha) {
    mClicked = false;
    // A running fade would redraw up and over on the next frame and cover the disabled look, so it
    // stops first.
    if (mMoldel) mMoldel->noAnimatedNewState();
    if (!mView) return;
    mView->allHide();
    mView->stateDisabled(alpha);
}

void cButton::stateChoosen(double alpha) {
    mClicked = false;
    if (mMoldel) mMoldel->noAnimatedNewState();
    if (mView) mView->stateChoosen(alpha);
}

void cButton::allHide() {
    if (mView) mView->allHide();
}

void cButton::dispose() {
    if (disposed()) return;
    // This needs both the stage and mTouch, so it comes before clearParams() and
    // Sprite::dispose().
    if (touchNear(true)) handCursor(false);
    stopRelease();
    clearParams();
    Sprite::dispose();
}

}  // namespace zelvo
