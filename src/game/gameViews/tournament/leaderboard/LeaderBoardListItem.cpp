/*
 * Counts a leaderboard row's points up one by one when its record reports a gain. Gain events
 * enter through onGain, which hands them to handle at once or, while the reels are locked, keeps
 * them until the barrel-stop event. Both ways lead to countTo, and step then chains fades until
 * target_ is reached. One run exists at a time, marked by counting_; a gain that comes during it
 * can only raise its target. The callbacks hold weak references, so a row that is gone or disposed
 * ignores them.
 */
#include "gameViews/tournament/leaderboard/LeaderBoardListItem.h"

#include <algorithm>
#include <string>

#include "gameViews/GameMain.h"
#include "gameViews/GameModel.h"
#include "platform/display/Director.h"
#include "platform/display/Tween.h"
#include "storage/player/IPlayer.h"
#include "storage/tournament/PlayerTournamentVO.h"
#include "utils/DebugTrace.h"
#include "utils/EmbdedGraphick/MainTextureUI.h"
#include "utils/WeakSelf.h"

namespace zelvo {

namespace pj = platform::json;

// The model can outlive the row, so its listener is dropped here too, for a row destroyed without
// dispose.
LeaderBoardListItem::~LeaderBoardListItem() { stopWaiting(); }

void LeaderBoardListItem::init(int place, std::shared_ptr<PlayerTournamentVO> row) { init(place, std::move(row), 0, 0); }

void LeaderBoardListItem::init(int place, std::shared_ptr<PlayerTournamentVO> row, std::int32_t, std::int32_t) {
    // A set row_ marks the row as initialised: without this check a second call would add another
    // gain listener and overwrite the id needed to remove the first.
    if (row_) return;
    LeadersItem::init(place, std::move(row));
    // The base leaves row_ empty for a null record, and there is then nothing to listen to.
    if (!row_) return;
    std::weak_ptr<LeaderBoardListItem> weak = weakSelf(*this);
    gainListener_ = row_->addEventListener(PlayerTournamentVO::EVENT_CHANGE_ZELVO, [weak](platform::core::Event& e) {
        const auto self = weak.lock();
        const auto* payload = e.dataAs<pj::Json>();
        if (self && !self->disposed() && payload) self->onGain(*payload);
    });
}

void LeaderBoardListItem::isBestPosition(bool value) {
    if (value == best_) return;
    best_ = value;
    if (!value) {
        if (bestLabel_) bestLabel_->removeFromParent(true);
        bestLabel_.reset();
        return;
    }
    bestLabel_ = MainTextureUI::createImgByName(MainTextureUI::TOURNAMENT_SMALL_LB_BEST_LABEL);
    if (!bestLabel_) return;
    // At the row's right end, clear of the medal and the avatar.
    bestLabel_->x(LINE_X + LINE_WIDTH - bestLabel_->width());
    bestLabel_->y(7);
    addChild(bestLabel_);
}

void LeaderBoardListItem::onGain(const pj::Json& payload) {
    const auto model = GameMain::main()->model();
    if (!model || !model->isBarrelLocked()) {
        handle(payload);
        return;
    }
    // The record's total already holds the gain, so the start is the total less the gain: a total
    // of 120 after a gain of 20 gives 100. A further gain of 5 in the same spin leaves that start
    // alone, and the run at the stop goes from 100 to 125.
    if (waiting_.empty()) waitingFrom_ = std::int64_t(row_->tournament_zelvo()) - pj::readInt(payload, "add_zelvo", 0);
    waiting_.push_back(payload);
    DebugTrace::write("leaderboard: gain of " + std::to_string(pj::readInt(payload, "add_zelvo", 0)) + " held for the reels");
    if (stopListener_) return;
    model_ = model;
    std::weak_ptr<LeaderBoardListItem> weak = weakSelf(*this);
    stopListener_ = model->addEventListener(GameModel::BARREL_STOPPED, [weak] {
        const auto self = weak.lock();
        if (self && !self->disposed()) self->onBarrelStopped();
    });
}

void LeaderBoardListItem::onBarrelStopped() {
    // The listener goes first, so that this stop is handled once and the next held gain registers
    // a new one.
    stopWaiting();
    if (waiting_.empty() || !row_) return;
    // Every gain of the spin is already in the record's total: one run from before the first.
    const std::int64_t from = waitingFrom_;
    waiting_.clear();
    if (row_->tournament_zelvo() > from) countTo(from, row_->tournament_zelvo());
}

void LeaderBoardListItem::handle(const pj::Json& payload) {
    const auto& player = row_ ? row_->player() : nullptr;
    if (!player || !pj::isSet(payload, "user_id") || pj::readInt(payload, "user_id") != player->id()) return;
    const std::int32_t gain = pj::readInt(payload, "add_zelvo", 0);
    if (gain <= 0) return;
    countTo(std::int64_t(row_->tournament_zelvo()) - gain, row_->tournament_zelvo());
}

void LeaderBoardListItem::countTo(std::int64_t from, std::int64_t to) {
    if (counting_) {
        // A run under way goes on up to the new total instead of starting again lower.
        target_ = std::max(target_, to);
        return;
    }
    DebugTrace::write("leaderboard: counting from " + std::to_string(from) + " to " + std::to_string(to));
    counting_ = true;
    next_ = from;
    target_ = to;
    step();
}

// Each step fades the text out, writes next_, fades it in, then raises next_ or ends the run. The
// starting total is written too: a run from 100 to 103 writes 100, 101, 102 and 103, four steps of
// 20 frames. With no director or text field nothing can fade, so the final total is set at once.
void LeaderBoardListItem::step() {
    auto* director = platform::display::Director::current();
    if (!director || !points_) {
        if (points_) points_->text(std::to_string(target_));
        counting_ = false;
        return;
    }
    std::weak_ptr<LeaderBoardListItem> weak = weakSelf(*this);
    auto out = std::make_shared<platform::display::Tween>(points_, FADE_FRAMES);
    out->inFrames(true).fadeTo(0);
    out->onComplete([weak] {
        const auto self = weak.lock();
        if (!self || self->disposed() || !self->points_) return;
        self->points_->text(std::to_string(self->next_));
        DebugTrace::write("leaderboard: own points " + std::to_string(self->next_));
        auto in = std::make_shared<platform::display::Tween>(self->points_, FADE_FRAMES);
        in->inFrames(true).fadeTo(1);
        in->onComplete([weak] {
            const auto me = weak.lock();
            if (!me || me->disposed()) return;
            // target_ is read afresh after each step, so a gain that raised it meanwhile lengthens
            // this run.
            if (me->next_ < me->target_) {
                ++me->next_;
                me->step();
            } else {
                me->counting_ = false;
            }
        });
        if (auto* d = platform::display::Director::current()) d->juggler().add(in);
    });
    director->juggler().add(out);
}

void LeaderBoardListItem::stopWaiting() {
    if (const auto model = model_.lock(); model && stopListener_) model->removeEventListener(stopListener_);
    stopListener_ = 0;
    model_.reset();
}

void LeaderBoardListItem::dispose() {
    if (disposed()) return;
    stopWaiting();
    waiting_.clear();
    counting_ = false;
    if (points_)
        if (auto* director = platform::display::Director::current()) director->juggler().removeTweens(points_);
    if (row_) {
        // The listener is removed while row_ is still held, because LeadersItem::dispose lets go
        // of the record.
        row_->removeEventListener(gainListener_);
        gainListener_ = 0;
        row_->dispose();
    }
    LeadersItem::dispose();
}

}  // namespace zelvo
