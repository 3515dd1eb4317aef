/*
 * Runs the tournament button as a chain of events: the first player init starts a delay, the delay
 * starts the status request and the listeners, and from then on answers and events decide what the
 * label says and whether it shows. The handlers share the place from the last status, the
 * availability flag and the previous best place, against which a new ranking is compared to choose
 * an arrow. A running round takes precedence: the state may be updated then, but the label stays
 * hidden. Every listener id is kept, so that `stopFollowing` can undo the whole chain.
 */
#include "gameViews/TopButtonPanel/TournamentButtons.h"

#include <cmath>
#include <string>

#include "core/server/PresetEnums.h"
#include "core/server/ServerFactory.h"
#include "gameViews/TopButtonPanel/TournamentLabel.h"
#include "storage/GameStorage.h"
#include "storage/player/IPlayer.h"
#include "storage/player/PlayerStorage.h"
#include "storage/tournament/TournamentVO.h"
#include "utils/DebugTrace.h"
#include "utils/EmbdedGraphick/TextursForButtons.h"
#include "utils/WeakSelf.h"
#include "utils/connections/SoketConnect.h"
#include "utils/connections/SoketIoClient.h"
#include "utils/tournament/TournamentUtils.h"

namespace zelvo {

namespace pj = platform::json;
using platform::core::Event;

namespace {

std::shared_ptr<TournamentVO> runningRound() { return TournamentUtils::getInstance().CurrentTournament(); }

int wholePlace(double value) { return pj::toInt(pj::Json(value)); }

}  // namespace

TournamentButtons::TournamentButtons() {
    initClass(TextursForButtons::gameTopmenuTournament());
    label_ = std::make_shared<TournamentLabel>();
    // Adding 0.5 before the floor rounds to a whole pixel: a button 101 wide gives floor(50.5 -
    // 53.5 + 0.5) = floor(-2.5) = -3. The skin is set first because the width is read here.
    label_->x(std::floor(width() / 2 - LABEL_HALF_WIDTH + 0.5));
    label_->y(LABEL_Y);
    label_->touchable(false);
    label_->visible(false);
    addChild(label_);
    // With a round already running, both places start from its record, so the first ranking has
    // something to be compared with.
    if (const auto round = runningRound()) place_ = previous_ = wholePlace(round->best_position());
    // The storage lives for the run; the listener goes with the button (dispose or destructor).
    const auto storage = GameStorage::getInstance().playerStorage();
    storage_ = storage;
    // This listener holds a plain `this`, so it has to be removed before the button is gone;
    // `stopFollowing` does that by the id kept here.
    playerInit_ = storage->addEventListener(PlayerStorage::PLAYER_CURRENT_INIT, [this] { onPlayerInit(); });
}

TournamentButtons::~TournamentButtons() { stopFollowing(); }

void TournamentButtons::onPlayerInit() {
    if (disposed()) return;
    // Listening ends with the first init, so a later one neither restarts the delay nor registers
    // the hub and live listeners a second time. The id is zeroed so that `stopFollowing` does not
    // remove it again.
    if (const auto storage = storage_.lock(); storage && playerInit_) storage->removeEventListener(playerInit_);
    playerInit_ = 0;
    start_ = platform::core::TimeoutHandle(START_DELAY_MS, whileAlive(*this, [this] { onPlayerReady(); }));
}

void TournamentButtons::onPlayerReady() {
    // During a round the status is not needed yet: the round's end asks for it through the
    // listener below.
    if (!runningRound()) requestStatus();
    following_ = true;
    // The listeners hold the button weakly: they neither keep it alive nor act on it once it is
    // gone or disposed.
    std::weak_ptr<TournamentButtons> weak = weakSelf(*this);
    auto& hub = TournamentUtils::getInstance();
    hubListeners_.push_back(hub.addEventListener(TournamentUtils::TOURNAMENT_STARTED, [weak](Event& e) {
        if (const auto self = weak.lock(); self && !self->disposed()) self->onRoundStarted(e.data());
    }));
    hubListeners_.push_back(hub.addEventListener(TournamentUtils::TOURNAMENT_ROUND_ENDED, [weak] {
        if (const auto self = weak.lock(); self && !self->disposed()) self->requestStatus();
    }));
    SoketIoClient* client = SoketConnect::socket();
    const auto live = client ? client->socket() : nullptr;
    if (!live) {
        DebugTrace::write("tournament button: no live channel to follow");
        return;
    }
    // The channel itself is remembered, so the ids are later removed from the very object they
    // were added to, whatever `SoketConnect` answers by then.
    liveSocket_ = live;
    for (const char* name : {CHANGE_RANKING, TOURNAMENT_UNAVAILABLE, TOURNAMENT_START, TOURNAMENT_END}) {
        // Capturing `name` as a bare pointer is enough, since it points to one of the class's
        // string constants, which last as long as the program.
        liveListeners_.push_back(live->addEventListener(name, [weak, name](Event& e) {
            const auto self = weak.lock();
            if (!self || self->disposed() || !SoketIoClient::isEnable()) return;
            const auto* args = e.dataAs<pj::Json>();
            // The payload is the first element of the event's argument array; without one an empty
            // object stands in, so the handlers can look up fields without checking for null.
            const pj::Json payload = args && args->is_array() && !args->empty() ? args->front() : pj::Json::object();
            self->onLive(name, payload);
        }));
    }
}

// Asks for the status without waiting; the answer arrives in `onStatus` or `onStatusFailed`, and
// is dropped if the button has been disposed meanwhile.
void TournamentButtons::requestStatus() {
    if (!SoketIoClient::isEnable()) return;
    std::weak_ptr<TournamentButtons> weak = weakSelf(*this);
    auto request = ServerFactory::getInstance().createByPreset(PresetEnums::TOURNAMENT_STATUS);
    request->setOnSuccess([weak](const ResponseEnvelope& answer) {
        if (const auto self = weak.lock(); self && !self->disposed()) self->onStatus(answer.data());
    });
    request->setOnFail([weak](const pj::Json&) {
        if (const auto self = weak.lock(); self && !self->disposed()) self->onStatusFailed();
    });
    request->start();
}

void TournamentButtons::onStatus(const pj::Json& data) {
    // An answer without its record tells nothing: taken as a failed request.
    if (!data.is_object()) {
        onStatusFailed();
        return;
    }
    // The server's place replaces the compared one as well, so the next arrow measures the move
    // from this answer.
    place_ = previous_ = pj::readInt(data, "best_position", 0);
    available_ = pj::readBool(data, "is_available", false);
    DebugTrace::write("tournament button: status best_position " + std::to_string(place_) + ", available " +
                      (available_ ? "true" : "false"));
    // A round that started meanwhile keeps the label hidden; the places are kept for its end.
    if (runningRound()) return;
    // A place wins over availability: best_position 4 shows "#4" even if a tournament is open,
    // while 0 with is_available true shows "OPEN".
    if (place_ > 0) {
        label_->SetRoundState(place_);
        labelVisible(true);
    } else if (available_) {
        label_->SetIsOpenState();
        labelVisible(true);
    }
}

void TournamentButtons::onStatusFailed() {
    DebugTrace::write("tournament button: status failed");
    labelVisible(false);
}

// The names are compared as strings, not as pointers. Start and unavailable change the label
// directly, the end asks the server again, and a ranking goes on to `onRanking`.
void TournamentButtons::onLive(const char* name, const pj::Json& payload) {
    const std::string event = name;
    if (event == TOURNAMENT_START) {
        if (runningRound()) return;
        available_ = true;
        label_->SetIsOpenState();
        labelVisible(true);
    } else if (event == TOURNAMENT_UNAVAILABLE) {
        // Only an "OPEN" offer is withdrawn here: a player who has a place keeps his label, and a
        // round has already hidden it.
        if (runningRound() || place_ != 0 || !available_) return;
        available_ = false;
        labelVisible(false);
    } else if (event == TOURNAMENT_END) {
        requestStatus();
    } else if (event == CHANGE_RANKING) {
        onRanking(payload);
    }
}

void TournamentButtons::onRanking(const pj::Json& payload) {
    const auto& player = GameStorage::getInstance().playerStorage()->current();
    // The event may concern another player, so it counts only when its user_id is that of the
    // current one.
    if (!player || !pj::isSet(payload, "user_id") || pj::readInt(payload, "user_id") != player->id()) return;
    const pj::Json* rank = pj::find(payload, "rank");
    // A ranking without a best place (missing, or 0 and below) has nothing to show: taken, it
    // would leave "#0" with an arrow that never returns.
    if (!rank || !pj::isSet(*rank, "best_position")) return;
    const int best = pj::readInt(*rank, "best_position");
    if (best <= 0) return;
    // The place is written while the label is hidden. During a round the method stops after that,
    // leaving the label ready but unseen and the compared place as it was.
    labelVisible(false);
    label_->SetRoundState(best);
    if (runningRound()) return;
    labelVisible(true);
    // A smaller number is a better place: from 5 to 3 gives the up arrow with a gain of 2, from 3
    // to 7 the down arrow with a drop of 4. An equal place keeps the cube set above. The arrow has
    // to come after `SetRoundState`, which would otherwise cancel it.
    if (previous_ > best) label_->SetUpState(best, previous_ - best);
    else if (previous_ < best) label_->SetDownState(best, best - previous_);
    previous_ = best;
}

void TournamentButtons::onRoundStarted(const std::any& data) {
    // The pointer form of `any_cast` gives null for data of another type instead of throwing; the
    // hub's current round is then used in its place.
    const auto* carried = std::any_cast<std::shared_ptr<TournamentVO>>(&data);
    const auto record = carried && *carried ? *carried : runningRound();
    // The compared place is taken from the record only once it counts at least one round;
    // otherwise the earlier one stands.
    if (record && record->count_round() > 0) previous_ = wholePlace(record->best_position());
    labelVisible(false);
}

void TournamentButtons::isEnable(bool value) {
    mEnabled = value;
    touchable(value);
}

bool TournamentButtons::isShowLabel() const { return label_ && label_->visible(); }

void TournamentButtons::isShowLabel(bool show) { labelVisible(show); }

void TournamentButtons::labelVisible(bool show) {
    // Asking for the state the label already has does nothing, so the trace holds real changes
    // only. The null check covers calls after `dispose`, which drops the label.
    if (!label_ || label_->visible() == show) return;
    label_->visible(show);
    DebugTrace::write(show ? "tournament label: shown" : "tournament label: hidden");
}

// Called from both `dispose` and the destructor, so it has to bear repeating: ids are zeroed and
// lists emptied, and a second call finds nothing to remove. The hub is reached only if something
// was registered with it.
void TournamentButtons::stopFollowing() {
    start_.cancel();
    if (const auto storage = storage_.lock(); storage && playerInit_) storage->removeEventListener(playerInit_);
    playerInit_ = 0;
    if (!hubListeners_.empty()) {
        auto& hub = TournamentUtils::getInstance();
        for (const auto id : hubListeners_) hub.removeEventListener(id);
        hubListeners_.clear();
    }
    // If the channel is already gone there is nothing to remove the listeners from, and the ids
    // are simply dropped.
    if (const auto live = liveSocket_.lock())
        for (const auto id : liveListeners_) live->removeEventListener(id);
    liveListeners_.clear();
    liveSocket_.reset();
    following_ = false;
}

void TournamentButtons::dispose() {
    if (disposed()) return;
    // Timer and listeners go first, so that no event reaches the button while its base and label
    // are being taken down.
    stopFollowing();
    cButton::dispose();
    label_.reset();
}

}  // namespace zelvo
