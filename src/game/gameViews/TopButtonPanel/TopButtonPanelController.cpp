/*
 * Turns the panel view's touch events into popups, and for the store and the leaderboard into a
 * MainEvent as well. The view only reports touches; what opens is decided here. initClass has to
 * run before the panel has buttons or a badge, and dispose undoes it.
 */
#include "gameViews/TopButtonPanel/TopButtonPanelController.h"

#include "gameViews/GameMain.h"
#include "gameViews/PopupWindows/PopupWindowsController.h"
#include "gameViews/TopButtonPanel/TopButtonPanelView.h"
#include "gameViews/TopButtonPanel/notification/ChangeNotificationController.h"
#include "gameViews/TopButtonPanel/notification/ChangeNotificationView.h"
#include "gameViews/tournament/windows/CTournamentWindow.h"
#include "platform/json/Json.h"
#include "utils/Facebook/events/MainEvent.h"

namespace zelvo {

namespace {

// Does nothing while the game has no popup controller.
void open(const PopupKind& kind, std::any data = {}) {
    if (const auto popups = GameMain::main()->popupWindows()) popups->createPopub(kind, std::move(data));
}

void sendMain(const char* action) {
    MainEvent event;
    event.setAction(action);
    event.exec(true);
}

}  // namespace

TopButtonPanelController::TopButtonPanelController() : view_(std::make_shared<TopButtonPanelView>()) {}

TopButtonPanelController::~TopButtonPanelController() = default;

std::shared_ptr<platform::display::DisplayObject> TopButtonPanelController::view() const { return view_; }

void TopButtonPanelController::initClass() {
    // The buttons are built first, so the badge added at the end of this method lies above them.
    view_->init();
    // These handlers hold a bare this, while view() hands out shared ownership of the view;
    // dispose must therefore take them off before the controller goes.
    view_->addEventListener(TopButtonPanelView::STORE_TOUCH, [this] { onStore(); });
    view_->addEventListener(TopButtonPanelView::SCORE_TOUCH, [this] { onScores(); });
    view_->addEventListener(TopButtonPanelView::TOURNAMENT_TOUCH, [this] { onTournament(); });
    // "PAY_TABLE_TOUCH" has no handler: nothing in the panel dispatches it.
    notification_ = std::make_shared<ChangeNotificationController>();
    notification_->initClass();
    view_->createChangeNotificationController(notification_->view());
}

void TopButtonPanelController::updatePlaces() { view_->updatePlaces(); }

// The event is sent before the popup is asked for, so a touch is reported even if no popup opens.
void TopButtonPanelController::onStore() {
    sendMain(MainEvent::STORE);
    open(PopupWindowsController::STORES);
}

void TopButtonPanelController::onScores() {
    sendMain(MainEvent::SCORES);
    open(PopupWindowsController::SCORES);
}

// Sends no MainEvent, unlike the store and the scores; the window is chosen by its type and
// receives "selected" as 0.
void TopButtonPanelController::onTournament() { open(PopupKind::of<CTournamentWindow>(), platform::json::Json{{"selected", 0}}); }

// The badge goes first, since its view sits inside the panel view. view_ itself is kept, so view()
// still returns the disposed view afterwards.
void TopButtonPanelController::dispose() {
    if (notification_) notification_->dispose();
    notification_.reset();
    if (view_) {
        view_->removeEventListeners();
        view_->removeFromParent();
        view_->dispose();
    }
}

}  // namespace zelvo
