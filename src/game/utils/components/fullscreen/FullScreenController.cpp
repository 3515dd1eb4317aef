/*
 * Owns one prompt view, shows it on narrow stages and turns each of its choices into a single
 * "close" event. The view reports clicks as its own events, which lead here to goFullScreen,
 * noThanks or closeClick, and all of these end in close. view_ is the whole state: it is set while
 * the prompt is open and null otherwise.
 */
#include "utils/components/fullscreen/FullScreenController.h"

#include "Zelvo.h"
#include "platform/display/Director.h"
#include "utils/components/fullscreen/FullScreenView.h"

namespace zelvo {

namespace pd = platform::display;

namespace {
std::shared_ptr<FullScreenController>& instance() {
    static std::shared_ptr<FullScreenController> value;
    return value;
}
}  // namespace

std::shared_ptr<FullScreenController> FullScreenController::getInstance() {
    // Created on first use. Key is private, so other code cannot construct a controller, yet
    // make_shared can still reach the public constructor.
    if (!instance()) instance() = std::make_shared<FullScreenController>(Key{});
    return instance();
}

void FullScreenController::dropInstance() {
    if (instance()) instance()->dispose();
    instance().reset();
}

FullScreenController::~FullScreenController() { dropView(); }

bool FullScreenController::show(pd::DisplayObjectContainer* parent) {
    if (view_) return true;
    pd::Director* director = pd::Director::current();
    if (!director) return false;
    const pd::Stage& stage = director->stage();
    // The limit is exclusive: a stage 499 wide gets the prompt, one 500 wide does not.
    if (!isNeeded(stage.stageWidth())) return false;
    if (!parent) parent = &director->stage();

    view_ = std::make_shared<FullScreenView>();
    // Centred by the stage's size but placed in the parent's coordinates, so it is centred on
    // screen when the parent sits unscaled at the stage's origin.
    view_->x((stage.stageWidth() - FullScreenView::PANEL_WIDTH) / 2);
    view_->y((stage.stageHeight() - FullScreenView::PANEL_HEIGHT) / 2);
    view_->addEventListener(FullScreenView::GO_FULL_SCREEN, [this] { goFullScreen(); });
    view_->addEventListener(FullScreenView::NO_THANKS, [this] { noThanks(); });
    view_->addEventListener(FullScreenView::CLOSE_CLICK, [this] { closeClick(); });
    parent->addChild(view_);
    return true;
}

// The choices send no analytics event: the game names none for them.
void FullScreenController::goFullScreen() {
    if (!view_) return;
    // Without an application the switch is skipped, but the prompt still closes.
    if (Zelvo* application = Zelvo::zelvo()) application->fullScreen(true);
    close();
}

void FullScreenController::noThanks() { close(); }

void FullScreenController::closeClick() { close(); }

void FullScreenController::close() {
    if (!view_) return;
    // The view goes before the event is sent, so a "close" listener sees shown() as false and can
    // call show again.
    dropView();
    dispatchEventWith(CLOSE);
}

void FullScreenController::dropView() {
    if (!view_) return;
    // Emptying view_ first makes a nested call return at once, while the local pointer keeps the
    // view alive until its clean-up is done.
    auto view = std::move(view_);
    view_.reset();
    view->removeEventListeners();
    view->removeFromParent();
    view->dispose();
}

void FullScreenController::dispose() {
    dropView();
    removeEventListeners();
}

}  // namespace zelvo
