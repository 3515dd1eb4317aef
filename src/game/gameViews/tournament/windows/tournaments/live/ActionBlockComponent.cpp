/*
 * Turns a tournament record into one of four looks. init keeps the record and lets firstState
 * choose, then setState clears whatever stood before and builds the new look from top to bottom,
 * each piece placed from the one above it. The build helpers share source_ and rankHeight_, so
 * buildRank has to run before anything that is placed under the panel. A tap on the button leaves
 * as an event, while the round's countdown is refreshed by a timer that lives only as long as the
 * running-round state.
 */
#include "gameViews/tournament/windows/tournaments/live/ActionBlockComponent.h"

#include <cmath>

#include "gameViews/tournament/ui/buttons/RedButton.h"
#include "platform/canvas/Filters.h"
#include "platform/canvas/Fonts.h"
#include "storage/tournament/TournamentVO.h"
#include "ui/components/draw/RectangleDrawer.h"
#include "utils/EmbdedGraphick/MainTextureUI.h"
#include "utils/WeakSelf.h"
#include "utils/helpers/TimeHelper.h"
#include "utils/tournament/TournamentUtils.h"

namespace zelvo {

namespace pj = platform::json;
using platform::canvas::GpuTextField;
using platform::canvas::TextAlign;

namespace {

constexpr double FEE_HEIGHT = 27;
constexpr double LINE_HEIGHT = 25;
constexpr double EXPIRED_HEIGHT = 80;
constexpr std::uint32_t GOLD = 0xFFCC00;

// The text is set later by the caller. HTML mode is needed because the strings built below carry
// font tags and line breaks.
std::shared_ptr<GpuTextField> htmlField(double width, double height, double size, std::uint32_t color, bool bold = true) {
    auto field = std::make_shared<GpuTextField>(width, height, "", platform::canvas::Fonts::ARIAL, size, color, bold);
    field->isHtmlText(true);
    field->hAlign(TextAlign::Left);
    field->touchable(false);
    field->nativeFilters({std::make_shared<platform::canvas::DropShadowFilter>(1, 90, 0x000000, 0.8, 2, 2)});
    return field;
}

std::string place(const pj::Json& source, const char* key) { return std::to_string(pj::readInt(source, key, 0)); }

}  // namespace

ActionBlockComponent::~ActionBlockComponent() = default;

// The time check comes first and so wins over a running round and over any place. With round_time
// 300 a new round needs 480 seconds: time_left 479 gives TOURNAMENT_EXPIRED, 480 goes on to the
// next checks. An empty record reads as 0 - (0 + 180) and therefore starts as expired.
int ActionBlockComponent::firstState(const pj::Json& source, bool roundRunning) {
    const double timeLeft = pj::readNumber(source, "time_left", 0);
    const double roundTime = pj::readNumber(source, "round_time", 0);
    if (timeLeft - (roundTime + MAX_TIME) < 0) return TOURNAMENT_EXPIRED;
    if (roundRunning) return IN_TOURNAMENT;
    if (pj::readInt(source, "best_position", 0) > 0 || pj::readInt(source, "current_position", 0) > 0) return SECOND_ROUND;
    return NO_JOINED;
}

std::string ActionBlockComponent::rankingText(const pj::Json& source, bool roundRunning, bool* twoLines) {
    const int current = pj::readInt(source, "current_position", 0);
    const int best = pj::readInt(source, "best_position", 0);
    // A larger number is a worse place, so the second line appears only when the running round
    // stands behind the best result: current 5 with best 2 takes two lines, current 2 with best 2
    // takes one. buildRank sizes the panel by this flag.
    const bool two = roundRunning && current > best;
    if (twoLines) *twoLines = two;
    if (!roundRunning) return "Your best ranking: #" + place(source, "best_position");
    if (!two) return "Your current ranking: #" + place(source, "current_position");
    return "Your current ranking: #" + place(source, "current_position") + "<br>Your best ranking: #" +
           place(source, "best_position");
}

std::string ActionBlockComponent::expiredText(double seconds) {
    return "<font size=\"22\" color=\"#ffcc00\">No more rounds for this tournament.</font><br>You can join a new tournament in " +
           TimeHelper::getTimeLeftByTemplate(seconds, "{time} {sufix}");
}

std::string ActionBlockComponent::countdownText(double seconds) {
    return "Time left in your Round: <font color=\"#ff0000\" size=\"16\"><b>" + TimeHelper::getFullTimeLeft(seconds) +
           "</b></font>";
}

std::string ActionBlockComponent::feeText(const pj::Json& source) {
    std::int32_t price = 0;
    // A record without a package object shows a fee of 0.
    if (const pj::Json* package = pj::find(source, "package"); package && package->is_object())
        price = pj::readInt(*package, "price", 0);
    return "<font color=\"#999999\">Participation fee:</font> " + std::to_string(price) + " silver coins";
}

void ActionBlockComponent::init(std::shared_ptr<pj::Json> source) {
    source_ = source ? std::move(source) : std::make_shared<pj::Json>(pj::Json::object());
    // A record that is not an object is overwritten in place, so other holders of the same pointer
    // see the empty object too.
    if (!source_->is_object()) *source_ = pj::Json::object();
    setState(firstState(*source_, TournamentUtils::getInstance().isStarted()));
}

// Runs before each new state and from dispose, so it has to cope with parts that the last state
// never built. The listeners are removed while the timer and the button still exist, since their
// ids mean nothing without them.
void ActionBlockComponent::clearState() {
    if (timer_) {
        if (timerListener_) timer_->removeEventListener(timerListener_);
        timer_->stop();
    }
    timer_.reset();
    timerListener_ = 0;
    if (joinButton_ && joinListener_) joinButton_->removeEventListener(joinListener_);
    joinListener_ = 0;
    const auto drop = [](auto& part) {
        if (part) part->removeFromParent(true);
        part.reset();
    };
    drop(joinButton_);
    drop(fee_);
    drop(rankPanel_);
    drop(rank_);
    drop(inRound_);
    drop(countdown_);
    drop(expired_);
    drop(separator_);
}

void ActionBlockComponent::setState(int state) {
    // There is no record before init or after dispose, and the build helpers dereference it
    // without a check of their own.
    if (!source_) return;
    clearState();
    state_ = state;
    const pj::Json& source = *source_;
    switch (state) {
        case NO_JOINED:
            buildJoin("Join Tournament", 0);
            buildFee(64);
            // The fee at 64 with its height of 27 and a gap of 9 puts the line at 100.
            buildSeparator(std::floor(fee_->y() + FEE_HEIGHT + 9));
            break;
        case IN_TOURNAMENT: {
            inRound_ = htmlField(370, LINE_HEIGHT, 14, GOLD);
            inRound_->text("Your are in the tournament");
            addChild(inRound_);
            buildRank(25);
            countdown_ = htmlField(370, LINE_HEIGHT, 14, 0xFFFFFF);
            // The first text comes from the record, so the field isn't blank until the first tick;
            // from then on onCountdownTick reads the running round.
            countdown_->text(countdownText(pj::readNumber(source, "left_time_round", 0)));
            // Follows the panel's height: 25 + 41 + 5 = 71 with one line of ranking, 25 + 80 + 5 =
            // 110 with two. The separator then stands at 96 or 135.
            countdown_->y(rankPanel_->y() + rankHeight_ + 5);
            addChild(countdown_);
            buildSeparator(countdown_->y() + LINE_HEIGHT);
            timer_ = std::make_unique<platform::core::Timer>(1000);
            std::weak_ptr<ActionBlockComponent> weak = weakSelf(*this);
            // The weak pointer keeps the timer, which this block owns, from holding the block
            // alive in turn.
            timerListener_ = timer_->addEventListener(platform::core::Timer::TIMER, [weak] {
                if (const auto self = weak.lock(); self && !self->disposed()) self->onCountdownTick();
            });
            timer_->start();
            break;
        }
        case SECOND_ROUND:
            buildRank(0);
            // With a one-line panel the button stands at 51, the fee at 119 and the separator at
            // 155.
            buildJoin("PLAY NEW ROUND", rankHeight_ + 10);
            buildFee(joinButton_->y() + 68);
            buildSeparator(std::floor(fee_->y() + FEE_HEIGHT + 9));
            break;
        case TOURNAMENT_EXPIRED:
            expired_ = htmlField(400, EXPIRED_HEIGHT, 13, 0xFFFFFF);
            expired_->vAlign(platform::canvas::VerticalAlign::Top);
            expired_->text(expiredText(pj::readNumber(source, "time_left", 0)));
            addChild(expired_);
            buildSeparator(std::floor(expired_->y() + EXPIRED_HEIGHT + 30));
            break;
        // An unknown state leaves the block empty, though state_ still records it.
        default:
            break;
    }
}

void ActionBlockComponent::buildJoin(const char* label, double y) {
    joinButton_ = std::make_shared<RedButton>();
    joinButton_->label(label);
    joinButton_->y(y);
    std::weak_ptr<ActionBlockComponent> weak = weakSelf(*this);
    // The listener id is kept so that clearState can detach it before the button is dropped.
    joinListener_ = joinButton_->addEventListener(BaseButton::TRIGGERED, [weak] {
        if (const auto self = weak.lock(); self && !self->disposed()) self->onJoinTap();
    });
    addChild(joinButton_);
}

void ActionBlockComponent::buildFee(double y) {
    fee_ = htmlField(250, FEE_HEIGHT, 12, 0xFFFFFF);
    fee_->text(feeText(*source_));
    fee_->y(y);
    addChild(fee_);
}

void ActionBlockComponent::buildRank(double y) {
    bool two = false;
    const std::string text = rankingText(*source_, TournamentUtils::getInstance().isStarted(), &two);
    const double height = two ? TWO_LINE_PANEL : ONE_LINE_PANEL;
    // Kept for setState, which places the countdown or the button below the panel, and for
    // rankPanelHeight.
    rankHeight_ = height;
    rankPanel_ = std::make_shared<RectangleDrawer>();
    rankPanel_->round(2);
    rankPanel_->init(0x000000, PANEL_WIDTH, static_cast<int>(height), 0.25, 0);
    rankPanel_->touchable(false);
    rankPanel_->y(y);
    addChild(rankPanel_);
    // Five narrower than the panel because it starts at x 5, so its right edge meets the panel's
    // at 380.
    rank_ = htmlField(PANEL_WIDTH - 5, height, 20, 0xFFC94A, false);
    rank_->vAlign(platform::canvas::VerticalAlign::Center);
    if (two) rank_->leading(15);
    rank_->text(text);
    rank_->x(5);
    rank_->y(y);
    addChild(rank_);
}

void ActionBlockComponent::buildSeparator(double y) {
    separator_ = MainTextureUI::createImgByName(MainTextureUI::SCORE_LINE);
    // Without the image the block simply has no line; nothing else is placed from the separator.
    if (!separator_) return;
    separator_->width(SEPARATOR_WIDTH);
    separator_->y(y);
    separator_->touchable(false);
    addChild(separator_);
}

// The button is turned off before the event goes out, so a second tap stops at the check above it.
// Nothing in this class turns it on again; a later setState builds a new button instead.
void ActionBlockComponent::onJoinTap() {
    if (!joinButton_ || !joinButton_->isEnabled()) return;
    joinButton_->isEnabled(false);
    dispatchEventWith(WILL_JOIN);
}

void ActionBlockComponent::onCountdownTick() {
    if (!countdown_) return;
    // Without a running round the text keeps the last value it showed.
    if (const auto round = TournamentUtils::getInstance().CurrentTournament())
        countdown_->text(countdownText(round->left_time_round()));
}

// Can be called on every tick whatever the state, as it does nothing outside the expired look.
void ActionBlockComponent::UpdateExpired(double seconds) {
    if (state_ == TOURNAMENT_EXPIRED && expired_) expired_->text(expiredText(seconds));
}

void ActionBlockComponent::dispose() {
    // The timer and the listeners go first, while the parts are still there; dropping the record
    // afterwards makes any later setState return at once.
    clearState();
    source_.reset();
    Sprite::dispose();
}

}  // namespace zelvo
