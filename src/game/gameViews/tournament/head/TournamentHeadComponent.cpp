/*
 * Draws the tournament banner and keeps its three numbers current from two sources: jackpot events
 * of the `TournamentUtils` hub, and a one-second timer that re-reads the record's time left.
 * `init` builds the pictures and texts and subscribes, and a touch ending on the banner opens the
 * tournaments window. The callbacks hold the component weakly and check `disposed_`, so an event
 * that arrives late does nothing. `dispose` and the destructor both undo the subscriptions, with
 * listener ids of 0 marking what is already removed.
 */
#include "gameViews/tournament/head/TournamentHeadComponent.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "gameViews/GameMain.h"
#include "gameViews/PopupWindows/PopupKind.h"
#include "gameViews/PopupWindows/PopupWindowsController.h"
#include "gameViews/tournament/windows/CTournamentWindow.h"
#include "platform/canvas/Fonts.h"
#include "platform/json/Json.h"
#include "ui/components/touch/TouchInjector.h"
#include "utils/DebugTrace.h"
#include "utils/EmbdedGraphick/MainTextureUI.h"
#include "utils/WeakSelf.h"
#include "utils/helpers/TimeHelper.h"
#include "utils/tournament/TournamentUtils.h"

namespace zelvo {

using platform::canvas::GpuTextField;

namespace {

// The shared form of the three numbers: one baseline row at y 87, with touch switched off. The
// text starts empty and is filled by the caller.
std::shared_ptr<GpuTextField> numberText(double x, double width, double size, std::uint32_t color, bool bold) {
    auto text = std::make_shared<GpuTextField>(width, 26, "", platform::canvas::Fonts::TITLE, size, color, bold);
    text->x(x);
    text->y(87);
    text->touchable(false);
    return text;
}

}  // namespace

TournamentHeadComponent::TournamentHeadComponent() : touch_(std::make_shared<TouchInjector>(view())) {}

// Covers a component dropped without `dispose`: the hub is a singleton and would otherwise keep
// the listeners. After `dispose` the ids are 0 and the timer is gone, so nothing is removed twice.
TournamentHeadComponent::~TournamentHeadComponent() {
    stopTicking();
    auto& hub = TournamentUtils::getInstance();
    if (silverListener_) hub.removeEventListener(silverListener_);
    if (zelvoListener_) hub.removeEventListener(zelvoListener_);
}

std::string TournamentHeadComponent::jackpotText(const std::any& data) {
    double value = 0;
    // The pointer form of `any_cast` gives null for another type instead of throwing, so the types
    // are tried in turn. A type not listed leaves the value at 0.
    if (const auto* i = std::any_cast<std::int32_t>(&data)) value = *i;
    else if (const auto* l = std::any_cast<std::int64_t>(&data)) value = static_cast<double>(*l);
    else if (const auto* d = std::any_cast<double>(&data)) value = *d;
    else if (const auto* j = std::any_cast<platform::json::Json>(&data); j && j->is_number()) value = j->get<double>();
    // The range check must come before the cast, since casting a double that doesn't fit an int64
    // is undefined. 1200.0 gives "1200", while 12.5, NaN and infinity give "0".
    if (!std::isfinite(value) || value != std::floor(value) || std::fabs(value) > std::numeric_limits<std::int64_t>::max() / 2.0)
        return "0";
    return std::to_string(static_cast<std::int64_t>(value));
}

void TournamentHeadComponent::init() {
    if (initialised_ || disposed_) return;
    initialised_ = true;
    // A strong pointer in the callbacks would let the hub, the timer and the injector keep the
    // component alive, and its destructor would never run.
    std::weak_ptr<TournamentHeadComponent> weak = weakSelf(*this);
    touchListener_ = touch_->addEventListener(TouchInjector::ON_UP, [weak](platform::core::Event& e) {
        const auto self = weak.lock();
        const auto* touch = e.dataAs<platform::display::TouchEvent>();
        if (self && !self->disposed_ && touch) self->onTouchEnded(*touch);
    });

    background_ = MainTextureUI::createImgByName(MainTextureUI::TOURNAMENT_HEAD_BG);
    if (background_) view()->addChild(background_);

    auto& hub = TournamentUtils::getInstance();
    silver_ = numberText(95, 80, 18, SILVER_COLOR, true);
    // Shows the record's value at once, as the listener below brings only later changes.
    silver_->text(tournament ? std::to_string(tournament->silver_jackpot()) : "0");
    view()->addChild(silver_);
    silverListener_ = hub.addEventListener(TournamentVO::CHANGE_SILVER_JACKPOT, [weak](platform::core::Event& e) {
        const auto self = weak.lock();
        if (!self || self->disposed_) return;
        self->silver_->text(jackpotText(e.data()));
        DebugTrace::write("tournament head: silver jackpot " + self->silver_->text());
    });

    zelvo_ = numberText(299, 80, 18, ZELVO_COLOR, true);
    zelvo_->text(tournament ? std::to_string(tournament->zelvo_jackpot()) : "0");
    view()->addChild(zelvo_);
    zelvoListener_ = hub.addEventListener(TournamentVO::CHANGE_ZELVO_JACKPOT, [weak](platform::core::Event& e) {
        const auto self = weak.lock();
        if (!self || self->disposed_) return;
        self->zelvo_->text(jackpotText(e.data()));
        DebugTrace::write("tournament head: zelvo jackpot " + self->zelvo_->text());
    });

    time_ = numberText(192, 90, 28, 0xFFFFFF, false);
    time_->text(TimeHelper::getFullTimeLeft(tournament ? tournament->left_time_round() : 0));
    view()->addChild(time_);
    timer_ = std::make_shared<platform::core::Timer>(1000);
    tickListener_ = timer_->addEventListener(platform::core::Timer::TIMER, [weak] {
        const auto self = weak.lock();
        if (self && !self->disposed_) self->tick();
    });
    // Without a record there is nothing to count, so the timer stays stopped and the text keeps
    // the value for 0 seconds.
    if (tournament) timer_->start();

    info_ = MainTextureUI::createImgByName(MainTextureUI::ICON_TOURNAMENTS_INFO);
    if (info_) {
        info_->x(434);
        info_->y(3);
        info_->touchable(false);
        view()->addChild(info_);
    }
}

// Only reads the time and never counts it down. The check comes before the text is written, so
// after readings of 2, 1 and 0 the banner still shows the text for 1.
void TournamentHeadComponent::tick() {
    if (!tournament) return;
    if (tournament->left_time_round() <= 0) {
        // The round is over: the text keeps its last value for good.
        stopTicking();
        return;
    }
    time_->text(TimeHelper::getFullTimeLeft(tournament->left_time_round()));
}

// May be called repeatedly: by the last tick, by `dispose` and by the destructor. Clearing the id
// also makes `ticking` false.
void TournamentHeadComponent::stopTicking() {
    if (!timer_) return;
    if (tickListener_) timer_->removeEventListener(tickListener_);
    tickListener_ = 0;
    timer_->stop();
}

void TournamentHeadComponent::onTouchEnded(const platform::display::TouchEvent& event) {
    const auto& head = view();
    const platform::display::Touch* touch = event.getTouch(head.get(), platform::display::TouchPhase::ENDED);
    // `hitTest` needs the touch in the banner's own coordinates, and a banner off the stage is
    // ignored. A finger that is lifted outside the banner opens nothing.
    if (!touch || !head->stage()) return;
    const auto local = touch->getLocation(head.get());
    if (!head->hitTest(local, true)) return;
    const auto main = GameMain::main();
    const auto popups = main ? main->popupWindows() : nullptr;
    if (popups) popups->createPopub(PopupKind::of<CTournamentWindow>(), platform::json::Json{{"selected", 0}});
}

void TournamentHeadComponent::dispose() {
    if (disposed_) return;
    // Set first, so a callback that fires during the teardown already backs out.
    disposed_ = true;
    auto& hub = TournamentUtils::getInstance();
    if (silverListener_) hub.removeEventListener(silverListener_);
    if (zelvoListener_) hub.removeEventListener(zelvoListener_);
    // Zeroed because the destructor runs later and would remove the same ids again.
    silverListener_ = zelvoListener_ = 0;
    if (touch_) {
        if (touchListener_) touch_->removeEventListener(touchListener_);
        touchListener_ = 0;
        touch_->dispose();
    }
    stopTicking();
    timer_.reset();
    ViewController::dispose();
}

}  // namespace zelvo
