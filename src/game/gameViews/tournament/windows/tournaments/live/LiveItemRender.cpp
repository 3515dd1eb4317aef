/*
 * Assembles a live tournament's blocks around one shared record and keeps the clock for them. init
 * fills in defaults, builds each block inside its own box, lays the boxes out and starts the timer
 * last. A join announced by the action block goes on to the window model, each tick moves the
 * remaining time into the blocks, and closing the notice moves everything back up. Towards its own
 * listeners the item announces UPDATED after the notice is gone and EXPIRED when the time has run
 * out.
 */
#include "gameViews/tournament/windows/tournaments/live/LiveItemRender.h"

#include "core/server/IServerRequest.h"
#include "core/server/PresetEnums.h"
#include "core/server/ServerFactory.h"
#include "gameViews/tournament/windows/MTournamentWindow.h"
#include "gameViews/tournament/windows/tournaments/live/ActionBlockComponent.h"
#include "gameViews/tournament/windows/tournaments/live/InfoBlockComponent.h"
#include "gameViews/tournament/windows/tournaments/live/LeadersBlockComponent.h"
#include "gameViews/tournament/windows/tournaments/live/NotificationComponent.h"
#include "gameViews/tournament/windows/tournaments/live/RulesBlockComponent.h"
#include "gameViews/tournament/windows/tournaments/live/TitleBlockComponent.h"
#include "utils/WeakSelf.h"
#include "utils/tournament/TournamentUtils.h"

namespace zelvo {

namespace pj = platform::json;
using platform::display::Sprite;

LiveItemRender::~LiveItemRender() = default;

// Gives missing fields a concrete value before any block reads the record, which they share or are
// handed by reference.
void LiveItemRender::writeDefaults() {
    pj::Json& record = *source_;
    if (pj::readInt(record, "count_user", 0) == 0) record["count_user"] = 0;
    if (pj::readText(record, "rules", "").empty()) record["rules"] = "";
    if (pj::readInt(record, "view_description", 0) == 0) record["view_description"] = 0;
}

void LiveItemRender::init(std::shared_ptr<pj::Json> source, std::weak_ptr<MTournamentWindow> model) {
    source_ = source ? std::move(source) : std::make_shared<pj::Json>(pj::Json::object());
    if (!source_->is_object()) *source_ = pj::Json::object();
    model_ = std::move(model);
    writeDefaults();
    // The time is counted down in this member; the record's time_left keeps its first value.
    timeLeft_ = pj::readNumber(*source_, "time_left", 0);
    roundTime_ = pj::readNumber(*source_, "round_time", 0);

    // Only the boxes are moved later, so the blocks keep their own coordinates. The notice's box
    // is added last and so lies above the others.
    for (auto* box : {&titleBox_, &infoBox_, &actionBox_, &rulesBox_, &leadersBox_, &noticeBox_}) {
        *box = std::make_shared<Sprite>();
        addChild(*box);
    }
    timer_ = std::make_unique<platform::core::Timer>(1000);

    title_ = std::make_shared<TitleBlockComponent>();
    title_->init(source_);
    titleBox_->addChild(title_);

    info_ = std::make_shared<InfoBlockComponent>();
    info_->init(*source_);
    infoBox_->addChild(info_);

    std::weak_ptr<LiveItemRender> weak = weakSelf(*this);
    action_ = std::make_shared<ActionBlockComponent>();
    action_->init(source_);
    joinListener_ = action_->addEventListener(ActionBlockComponent::WILL_JOIN, [weak] {
        if (const auto self = weak.lock(); self && !self->disposed()) self->onWillJoin();
    });
    actionBox_->addChild(action_);

    leaders_ = std::make_shared<LeadersBlockComponent>();
    leaders_->init(source_);
    leadersBox_->addChild(leaders_);

    rules_ = std::make_shared<RulesBlockComponent>();
    rules_->init(*source_);
    rulesBox_->addChild(rules_);

    // Lays out the item without a notice; buildNotice then shifts it down if there is one to show.
    place(0);
    buildNotice();

    timerListener_ = timer_->addEventListener(platform::core::Timer::TIMER, [weak] {
        if (const auto self = weak.lock(); self && !self->disposed()) self->onTick();
    });
    // Started last because onTick uses action_ and title_ without checking them.
    timer_->start();
}

// Puts every block where it belongs, moved down by `shift`. It sets absolute positions, so
// repeated calls don't add up, and place(0) undoes an earlier shift.
void LiveItemRender::place(double shift) {
    titleBox_->x(0);
    titleBox_->y(shift);
    infoBox_->x(INFO_X);
    infoBox_->y(INFO_Y + shift);
    actionBox_->x(ACTION_X);
    actionBox_->y(ACTION_Y + shift);
    rulesBox_->x(RULES_X);
    // Measured from the action box, which already includes the shift; adding it again would count
    // it twice. The action block must be built before this runs.
    rulesBox_->y(actionBox_->y() + actionBox_->height() + RULES_GAP);
    leadersBox_->x(LEADERS_X);
    leadersBox_->y(LEADERS_Y + shift);
}

void LiveItemRender::buildNotice() {
    const pj::Json& record = *source_;
    const pj::Json* description = pj::find(record, "description");
    // A nonzero view_description or a missing description means no notice, and the layout stays
    // unshifted.
    if (pj::readInt(record, "view_description", 0) != 0 || !description || description->is_null()) return;
    notice_ = std::make_shared<NotificationComponent>();
    notice_->init(pj::readText(record, "description", ""));
    noticeBox_->addChild(notice_);
    std::weak_ptr<LiveItemRender> weak = weakSelf(*this);
    noticeListener_ = notice_->addEventListener(NotificationComponent::REMOVED, [weak] {
        if (const auto self = weak.lock(); self && !self->disposed()) self->onNoticeRemoved();
    });
    place(NOTICE_GAP + notice_->panelHeight());
}

// Runs once, guarded by noticeClosed_, so a repeated event sends no second request. The item
// doesn't wait for the server: both callbacks are empty and the layout moves back whatever the
// answer.
void LiveItemRender::onNoticeRemoved() {
    if (noticeClosed_) return;
    noticeClosed_ = true;
    if (auto request = ServerFactory::getInstance().createByPreset(PresetEnums::TOURNAMENT_CLOSE_NOTIFICATION)) {
        request->addParam("tournament_id", pj::readInt(*source_, "id", 0));
        request->setOnSuccess([](const ResponseEnvelope&) {});
        request->setOnFail([](const pj::Json&) {});
        request->start();
    }
    place(0);
    // Detached while notice_ still exists, as the id is of no use after the reset.
    if (notice_ && noticeListener_) notice_->removeEventListener(noticeListener_);
    noticeListener_ = 0;
    if (noticeBox_) noticeBox_->removeFromParent(true);
    noticeBox_.reset();
    notice_.reset();
    // Sent last, when the blocks are back in place and the notice is gone, so a listener finds the
    // final layout.
    dispatchEventWith(UPDATED);
}

void LiveItemRender::onWillJoin() {
    // The record as it stands now: the locked window of a refused join shows the time left.
    pj::Json record = *source_;
    // Changes the copy alone; a time below zero is passed on as 0.
    record["time_left"] = timeLeft_ > 0 ? timeLeft_ : 0;
    if (const auto model = model_.lock()) model->JoinTournament(pj::readInt(*source_, "id", 0), record);
    // The join call may have disposed this item, and then the boxes used below are gone.
    if (disposed()) return;
    // The action block may have changed its look and height during the call, and the rules hang
    // below it.
    rulesBox_->y(actionBox_->y() + actionBox_->height() + RULES_GAP);
}

// With a round time of 300 and a MAX_TIME of 180, the tick that brings the time from 480 to 479
// turns the block to expired. A running round holds this back until it has ended.
void LiveItemRender::onTick() {
    timeLeft_ -= 1;
    // The block turns to its expired look once; later ticks only update its time below.
    if (timeLeft_ - (roundTime_ + MAX_TIME) < 0 && !TournamentUtils::getInstance().CurrentTournament() &&
        action_->state() != ActionBlockComponent::TOURNAMENT_EXPIRED)
        action_->setState(ActionBlockComponent::TOURNAMENT_EXPIRED);
    // Zero is still shown; the tick after it stops the clock. The timer is silenced before EXPIRED
    // goes out, and the return keeps this method from touching members that a listener may have
    // released.
    if (timeLeft_ < 0) {
        if (timer_) {
            timer_->stop();
            if (timerListener_) timer_->removeEventListener(timerListener_);
            timerListener_ = 0;
        }
        dispatchEventWith(EXPIRED);
        return;
    }
    // On the tick that changes the state this also replaces the text setState has just written
    // from the record's older time_left.
    action_->UpdateExpired(timeLeft_);
    title_->updateTime(timeLeft_);
}

void LiveItemRender::dispose() {
    if (timer_) {
        if (timerListener_) timer_->removeEventListener(timerListener_);
        timer_->stop();
    }
    timer_.reset();
    timerListener_ = 0;
    if (action_ && joinListener_) action_->removeEventListener(joinListener_);
    joinListener_ = 0;
    if (notice_ && noticeListener_) notice_->removeEventListener(noticeListener_);
    noticeListener_ = 0;
    // These two hold outside ties, a countdown timer and a listener on the live socket, so they
    // are disposed explicitly before their pointers are dropped.
    if (action_) action_->dispose();
    if (leaders_) leaders_->dispose();
    action_.reset();
    title_.reset();
    info_.reset();
    rules_.reset();
    leaders_.reset();
    notice_.reset();
    titleBox_.reset();
    infoBox_.reset();
    actionBox_.reset();
    rulesBox_.reset();
    leadersBox_.reset();
    noticeBox_.reset();
    source_.reset();
    Sprite::dispose();
}

}  // namespace zelvo
