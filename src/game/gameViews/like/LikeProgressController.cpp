/*
 * Drives the like-and-share widget: touches from the view and the model's initialisation event
 * come in, and steps 1 and 2 go out to the server. A like is marked and sent after a delay; a
 * share is sent at once, then the view fades and the widget frees itself. Callbacks that hold a
 * raw `this` are guarded by the `life_` token, and `disposed_` covers the time when the controller
 * still exists but its view and model are gone.
 */
#include "gameViews/like/LikeProgressController.h"

#include <cmath>
#include <limits>

#include "core/server/PresetEnums.h"
#include "core/server/ServerFactory.h"
#include "gameViews/GameMain.h"
#include "gameViews/PopupWindows/PopupWindowsController.h"
#include "gameViews/like/LikeProgressEvent.h"
#include "gameViews/like/LikeProgressModel.h"
#include "gameViews/like/LikeProgressView.h"
#include "gameViews/like/ShareObject.h"
#include "gameViews/menu/bottom/left/MenuBottomLeftView.h"
#include "platform/device/DeviceInfo.h"
#include "platform/display/Director.h"
#include "platform/display/Tween.h"
#include "utils/DebugTrace.h"
#include "utils/Facebook/FacebookConnect.h"
#include "utils/Facebook/events/MainEvent.h"
#include "utils/GameEnums.h"
#include "utils/connections/ResponseEnvelope.h"
#include "utils/globals/MainServerVars.h"
#include "utils/tournament/TournamentUtils.h"

namespace zelvo {

namespace pj = platform::json;

namespace {
// Wraps `fn` so that it runs only while the token exists. The raw `self` is used only after that
// check, so the token must not outlive the controller.
template <class F>
auto whileAlive(const std::shared_ptr<int>& life, LikeProgressController* self, F fn) {
    std::weak_ptr<int> weak = life;
    return [weak, self, fn]() {
        if (weak.lock()) fn(self);
    };
}

void sendAnalytics(const char* action) {
    MainEvent event;
    event.setAction(action);
    event.exec(true);
}
}  // namespace

LikeProgressController::LikeProgressController()
    : view_(std::make_shared<LikeProgressView>()), model_(std::make_shared<LikeProgressModel>()) {
    view_->addEventListener(LikeProgressEvent::TOUCH_LIKE, whileAlive(life_, this, [](auto* self) { self->like(); }));
    view_->addEventListener(LikeProgressEvent::TOUCH_SHARE, whileAlive(life_, this, [](auto* self) { self->share(); }));
    model_->addEventListener(LikeProgressEvent::INITIALIZED,
                             whileAlive(life_, this, [](auto* self) { self->initialized(); }));
    // Registered last, so that the INITIALIZED listener is in place before the check can lead to
    // that event.
    model_->registerCheck();
}

LikeProgressController::~LikeProgressController() { dispose(); }

std::shared_ptr<platform::display::Sprite> LikeProgressController::view() const { return view_; }

void LikeProgressController::initialized() {
    if (disposed_) return;
    // With both steps done the widget has nothing left to offer and frees itself. `dispose` resets
    // `view_` and `model_`, so the method must return here.
    if (model_->isPageFan() && model_->isPageShare()) {
        view_->visible(false);
        dispose();
        return;
    }
    // During a tournament the view is only hidden; it is still initialised below.
    if (TournamentUtils::getInstance().CurrentTournament()) view_->visible(false);
    view_->init(model_);
}

std::string LikeProgressController::fanPageAddress() {
    std::string address = MenuBottomLeftView::FAN_PAGE_URL();
    // An address such as `page?id=7` already has a query and gets `&`, while a bare `page` gets
    // `?`.
    address += address.find('?') == std::string::npos ? '?' : '&';
    return address + FAN_PAGE_REF;
}

void LikeProgressController::like() {
    if (disposed_) return;
    sendAnalytics("like");
    const std::string address = fanPageAddress();
    if (!platform::device::openUrl(address)) DebugTrace::write("like-and-share: the browser did not open " + address);
    // The like counts as done shortly after the page was opened; each press counts.
    likeTimers_.emplace_back(LIKE_DELAY_MS, whileAlive(life_, this, [](auto* self) { self->likeDone(); }));
}

void LikeProgressController::likeDone() {
    // `model_` is null after `dispose`, so this test has to come before its use.
    if (disposed_) return;
    model_->isPageFan(true);
    sendStep(1);
}

LikeProgressController::ShareTexts LikeProgressController::shareTexts() {
    // The title alone decides: with an empty one all four values come from the defaults, so the
    // two sources are never mixed.
    if (!ShareObject::title.empty())
        return {ShareObject::title, ShareObject::description, ShareObject::url, ShareObject::image};
    return {DEFAULT_NAME, DEFAULT_TEXT, MainServerVars::APP_URL(), GameEnums::RESOURCE_PATH() + DEFAULT_PICTURE};
}

void LikeProgressController::share() {
    if (disposed_) return;
    sendAnalytics("share");
    const ShareTexts texts = shareTexts();
    // The dialog's outcome is not awaited: a cancelled share counts as well.
    if (auto* sdk = FacebookConnect::sdk()) sdk->share(texts.name + "\n" + texts.text, texts.picture, texts.link);
    sendStep(2);
    // One fade is enough; a second tween would call `fadeEnded` again.
    if (fading_) return;
    fading_ = true;
    auto* director = platform::display::Director::current();
    // Without a director there is no juggler to run a tween, so the fade's end state is applied
    // directly and the same ending follows.
    if (!director) {
        view_->alpha(0);
        fadeEnded();
        return;
    }
    auto tween = std::make_shared<platform::display::Tween>(view_, FADE_FRAMES);
    tween->inFrames(true).fadeTo(0);
    tween->onComplete(whileAlive(life_, this, [](auto* self) { self->fadeEnded(); }));
    director->juggler().add(tween);
}

void LikeProgressController::fadeEnded() {
    // Freed on the next turn, once the fade's own callback has returned.
    freeing_ = platform::core::TimeoutHandle(0, whileAlive(life_, this, [](auto* self) {
        if (self->disposed_) return;
        self->dispose();
        GameMain::main()->ShowMainInviteButton();
    }));
}

// Reads the reward as a whole number from 1 to 2147483647, and gives 0 for anything else. So 50
// and 50.0 give 50, while 12.5, -5, the string "50" and a missing field give 0.
std::int32_t LikeProgressController::grantedSilver(const ResponseEnvelope& answer) {
    const auto& data = answer.data();
    if (!data.is_object()) return 0;
    const auto it = data.find("silver");
    if (it == data.end() || !it->is_number()) return 0;
    const double silver = it->get<double>();
    // The range is tested on the double, because converting one that does not fit to `int32_t` is
    // undefined behaviour.
    if (!std::isfinite(silver) || silver != std::floor(silver) || silver <= 0 ||
        silver > std::numeric_limits<std::int32_t>::max())
        return 0;
    return static_cast<std::int32_t>(silver);
}

// Reports a finished step, 1 for the like and 2 for the share. The answer opens the reward popup
// only when it grants silver.
void LikeProgressController::sendStep(int step) {
    auto request = ServerFactory::getInstance().createByPreset(PresetEnums::VIRAL_BONUSES);
    if (!request) return;
    request->addParam("step", step);
    // Not tied to the widget: the reward shows also when the widget has gone meanwhile.
    request->setOnSuccess([](const ResponseEnvelope& answer) {
        const std::int32_t silver = grantedSilver(answer);
        if (silver <= 0) return;
        if (const auto popups = GameMain::main()->popupWindows())
            popups->createPopub(PopupWindowsController::LIKE_RECEIVED, pj::Json{{"count", silver}});
    });
    request->start();
}

void LikeProgressController::dispose() {
    if (disposed_) return;
    // Set before the teardown, so that a nested or later call, such as the destructor's, returns
    // at once.
    disposed_ = true;
    likeTimers_.clear();
    freeing_.cancel();
    // The fade is taken off the juggler while `view_` is still at hand, so it cannot go on to call
    // `fadeEnded` for a freed widget.
    if (auto* director = platform::display::Director::current(); director && view_) director->juggler().removeTweens(view_);
    if (view_) {
        view_->removeEventListeners();
        view_->removeFromParent();
        view_->dispose();
    }
    if (model_) model_->dispose();
    // From here on both pointers are null, which is why the other entry points test `disposed_`
    // first.
    view_.reset();
    model_.reset();
}

}  // namespace zelvo
