/*
 * Compares each new daily place with the last known one and, if it moved, shows the badge, waits,
 * and fades it out frame by frame. The known place comes from two sides: an answer with the
 * player's places sets it silently, while a spin sets it by showing the change. The view and the
 * router are held weakly, and the ids of the listeners, the timer and the running fade are kept so
 * that each can be stopped on its own. Touches are followed separately, for the hand cursor and
 * for opening the leaderboard.
 */
#include "gameViews/TopButtonPanel/notification/ChangeNotificationModel.h"

#include <cmath>
#include <string>

#include "gameViews/GameMain.h"
#include "gameViews/PopupWindows/PopupWindowsController.h"
#include "gameViews/TopButtonPanel/notification/ChangeNotificationView.h"
#include "platform/display/Events.h"
#include "platform/display/Stage.h"
#include "platform/json/Json.h"
#include "utils/connections/HTTPConnect.h"
#include "utils/connections/ServerRequest.h"
#include "utils/connections/ServerResponses.h"
#include "utils/globals/MainServerVars.h"
#include "utils/globals/Places.h"
#include "utils/globals/Scores.h"
#include "utils/tournament/TournamentUtils.h"

namespace zelvo {

using platform::display::TouchEvent;
using platform::display::TouchPhase;

namespace {

std::int32_t dailyPlace() { return MainServerVars::scores().places()->by_day(); }

}  // namespace

ChangeNotificationModel::~ChangeNotificationModel() { dispose(); }

void ChangeNotificationModel::init(const std::shared_ptr<ChangeNotificationView>& view) {
    // The old listeners must go before `view_` is replaced, since `dispose` finds the earlier view
    // through it.
    dispose();
    view_ = view;
    mValue = view->value();
    mArrowTop = view->arrowTop();
    mArrowBotom = view->arrowBotom();
    // The listeners hold a plain `this`; `dispose`, also run by the destructor, removes them
    // before the model is gone.
    touch_ = view->addEventListener(TouchEvent::TOUCH, [this](platform::core::Event& e) {
        if (auto* touch = dynamic_cast<TouchEvent*>(&e)) onTouch(*touch);
    });
    auto& router = HTTPConnect::connect().resonseParser();
    router_ = router.weak_from_this();
    places_ = router.addEventListener(ServerRequest::SCORES_MY_PLACES, [this] { resonseMyPlaces(); });
}

// Takes the answered place as the new base without showing anything, so the next spin is compared
// with it.
void ChangeNotificationModel::resonseMyPlaces() { mOldDailyValue = dailyPlace(); }

void ChangeNotificationModel::newPositionsSpin() {
    const std::int32_t place = dailyPlace();
    // The badge keeps quiet during a tournament, and keeps the place it knew before it.
    if (place != 0 && !TournamentUtils::getInstance().CurrentTournament()) changeValueDaily(place);
}

void ChangeNotificationModel::show(const std::shared_ptr<platform::display::Image>& arrow, bool on) {
    if (arrow) arrow->visible(on);
}

void ChangeNotificationModel::changeValueDaily(std::int32_t place) {
    auto view = view_.lock();
    if (place == 0 || !view) return;
    std::shared_ptr<platform::display::Image> arrow;
    // A smaller number is better: from 5 to 3 shows the up arrow, from 3 to 5 the down arrow. A
    // known place of 0 means none yet, so any first place counts as a rise.
    if (mOldDailyValue > place || mOldDailyValue == 0) {
        arrow = mArrowTop;
        show(mArrowTop, true);
        show(mArrowBotom, false);
    } else if (mOldDailyValue < place) {
        arrow = mArrowBotom;
        show(mArrowBotom, true);
        show(mArrowTop, false);
    } else {
        return;  // the same place: nothing is shown and the timer goes on
    }
    mOldDailyValue = place;
    mValue->text(std::to_string(place));
    // A fade still running from an earlier change would go on dimming the badge, so it is stopped
    // before the badge is made opaque again.
    stopFade();
    view->alpha(1);
    view->visible(true);
    // Arrow and number stand centred together under the caption.
    const double x0 = std::trunc(ChangeNotificationView::CAPTION_WIDTH / 2 - (ARROW_WIDTH + mValue->width()) / 2);
    if (arrow) arrow->x(x0);
    mValue->x(x0 + ARROW_WIDTH);
    // A change that comes while the badge is up starts the full display time anew.
    myTimer.cancel();
    myTimer = platform::core::TimeoutHandle(SHOW_MS, [this] { startFade(); });
}

void ChangeNotificationModel::startFade() {
    auto view = view_.lock();
    // A non-zero `frame_` means a fade is already running; a second listener would double its
    // speed and lose the first id.
    if (!view || frame_) return;
    frame_ = view->addEventListener(platform::display::EnterFrameEvent::ENTER_FRAME, [this] { onFrame(); });
}

void ChangeNotificationModel::stopFade() {
    if (auto view = view_.lock(); view && frame_) view->removeEventListener(frame_);
    frame_ = 0;
}

// Takes one step off the opacity per frame, so the length of the fade depends on the frame rate.
// The last step may pass below zero, hence the reset to 0 before the badge is hidden and the
// listener removed.
void ChangeNotificationModel::onFrame() {
    auto view = view_.lock();
    if (!view) return;
    view->alpha(view->alpha() - FADE_STEP);
    if (view->alpha() > 0) return;
    view->alpha(0);
    view->visible(false);
    stopFade();
}

void ChangeNotificationModel::onTouch(TouchEvent& event) {
    auto view = view_.lock();
    if (!view) return;
    const auto* touch = event.getTouch(view.get());
    auto* stage = view->stage();
    // The cursor is given back only if the badge itself had set the hand, so a cursor set by
    // something else is left alone.
    if (!touch) {
        // The pointer has left the badge.
        if (handShown_ && stage) stage->cursor(platform::display::Cursor::Auto);
        handShown_ = false;
        return;
    }
    if (touch->isMouse() && stage && !handShown_) {
        stage->cursor(platform::display::Cursor::Hand);
        handShown_ = true;
    }
    // A tap is a BEGAN followed by an ENDED with no MOVED or HOVER between them: a drag clears
    // `mIsDown`, and its release opens nothing. STATIONARY leaves the press standing.
    switch (touch->phase()) {
        case TouchPhase::BEGAN:
            mIsDown = true;
            return;
        case TouchPhase::ENDED:
            if (!mIsDown) return;
            mIsDown = false;
            if (const auto popups = GameMain::main()->popupWindows())
                popups->createPopub(PopupWindowsController::SCORES, platform::json::Json{{"value", "Daily"}});
            return;
        case TouchPhase::MOVED:
        case TouchPhase::HOVER:
            mIsDown = false;
            return;
        case TouchPhase::STATIONARY:
            return;
    }
}

// May run repeatedly, from `init`, the controller and the destructor: the ids are zeroed after
// removal, and a view or router that is already gone is skipped.
void ChangeNotificationModel::dispose() {
    myTimer.cancel();
    stopFade();
    if (auto view = view_.lock(); view && touch_) view->removeEventListener(touch_);
    touch_ = 0;
    if (auto router = router_.lock(); router && places_) router->removeEventListener(places_);
    places_ = 0;
    router_.reset();
}

}  // namespace zelvo
