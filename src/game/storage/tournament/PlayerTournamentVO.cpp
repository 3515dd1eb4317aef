/*
 * Builds leader-list rows and moves their points and places along with live events. The first
 * player given to a row starts two subscriptions: ranking comes straight from the live socket,
 * points come from the current tournament, which passes on the gains it has accepted. The handlers
 * check the flags and the player id at each event, so the flags can be switched after subscribing.
 * Both sources are held weakly, and dispose(), which the destructor also runs, removes the
 * listeners.
 */
#include "storage/tournament/PlayerTournamentVO.h"

#include <algorithm>
#include <limits>

#include "platform/json/Json.h"
#include "storage/amulet/AmuletVO.h"
#include "storage/player/IPlayer.h"
#include "storage/player/IPlayerResources.h"
#include "storage/player/PlayerVO.h"
#include "storage/tournament/TournamentVO.h"
#include "utils/WeakSelf.h"
#include "utils/connections/SoketConnect.h"
#include "utils/connections/SoketIoClient.h"
#include "utils/tournament/TournamentUtils.h"

namespace zelvo {

namespace pj = platform::json;

PlayerTournamentVO::~PlayerTournamentVO() { dispose(); }

std::shared_ptr<PlayerTournamentVO> PlayerTournamentVO::fromTopEntry(const pj::Json& entry, bool own,
                                                                     std::shared_ptr<IAmulet> ownAmulet) {
    auto row = std::make_shared<PlayerTournamentVO>();
    row->tournament_zelvo(pj::readInt(entry, "tournament_zelvo", 0));
    row->best_position(pj::readInt(entry, "best_position", 0));
    auto player = std::make_shared<PlayerVO>();
    const pj::Json* user = pj::find(entry, "user");
    if (user && user->is_object()) {
        player->name(pj::readText(*user, "username", ""));
        player->id(pj::readInt(*user, "user_id", 0));
        player->facebook_id(pj::readText(*user, "facebook_id", ""));
        player->avatar(pj::readText(*user, "avatar", ""));
        std::shared_ptr<IAmulet> amulet = std::move(ownAmulet);
        if (!own) {
            const pj::Json* record = pj::find(*user, "amulet");
            if (record && record->is_object()) amulet = makeParsed<AmuletVO>(*record);
        }
        if (amulet) {
            // Both fields of the row player get the same amulet object, so its expiry concerns
            // both at once.
            if (amulet->type() == AmuletVO::TYPE_GOOD_ZELVO) player->resources()->good_zelvo_amulet(amulet);
            player->resources()->changeAmulet(amulet);
        }
    }
    // Set last, because the first player subscribes the row. An entry without a user record still
    // gets a player with nothing filled in.
    row->player(player);
    return row;
}

void PlayerTournamentVO::player(std::shared_ptr<IPlayer> value) {
    if (!value) return;
    player_ = std::move(value);
    if (!subscribed_) subscribe();
}

// Runs once per row. The mark is set before either source is looked up and dispose() leaves it
// set, so a socket or tournament that is absent now is not picked up by a later player. The
// listeners capture a weak pointer, so they neither keep the row alive nor act after it is gone.
void PlayerTournamentVO::subscribe() {
    subscribed_ = true;
    std::weak_ptr<PlayerTournamentVO> weak = weakSelf(*this);
    SoketIoClient* client = SoketConnect::socket();
    if (const auto live = client ? client->socket() : nullptr) {
        socket_ = live;
        rankingListener_ = live->addEventListener(TournamentVO::CHANGE_RANKING, [weak](platform::core::Event& e) {
            if (const auto self = weak.lock()) self->onRanking(e);
        });
    }
    if (const auto tournament = TournamentUtils::getInstance().CurrentTournament()) {
        tournament_ = tournament;
        zelvoListener_ = tournament->addEventListener(TournamentVO::CHANGE_ZELVO, [weak](platform::core::Event& e) {
            if (const auto self = weak.lock()) self->onZelvo(e);
        });
    }
}

// The tournament sends the bare payload object, and sends chain gains under the same event name.
// Those carry their amount in "zelvo", so a chain payload without "add_zelvo" reads as 0 here and
// is dropped.
void PlayerTournamentVO::onZelvo(platform::core::Event& e) {
    if (!allowUpdateZelvo_ || !player_) return;
    const auto* payload = e.dataAs<pj::Json>();
    if (!payload || !payload->is_object()) return;
    if (!pj::isSet(*payload, "user_id") || pj::readInt(*payload, "user_id") != player_->id()) return;
    const std::int32_t gain = pj::readInt(*payload, "add_zelvo", 0);
    if (gain <= 0) return;
    // The sum is made in 64 bits and capped, since a 32-bit sum could overflow: 2147483000 plus
    // 1000 is stored as 2147483647.
    const std::int64_t total = std::int64_t(tournament_zelvo_) + gain;
    tournament_zelvo_ = static_cast<std::int32_t>(std::min<std::int64_t>(total, std::numeric_limits<std::int32_t>::max()));
    dispatchEventWith(EVENT_CHANGE_ZELVO, false, *payload);
}

// The socket delivers a list of arguments, so the payload is its first element, unlike the bare
// object that onZelvo receives.
void PlayerTournamentVO::onRanking(platform::core::Event& e) {
    if (!SoketIoClient::isEnable() || !allowUpdatePosition_ || !player_) return;
    const auto* args = e.dataAs<pj::Json>();
    if (!args || !args->is_array() || args->empty() || !args->front().is_object()) return;
    const pj::Json& payload = args->front();
    if (!pj::isSet(payload, "user_id") || pj::readInt(payload, "user_id") != player_->id()) return;
    const pj::Json* rank = pj::find(payload, "rank");
    // The old places are kept and both new ones stored before the first event goes out. From
    // places 5 and best 3, a rank of 2 and 2 sends 5 to 2, then 3 to 2, then all four numbers.
    // Without a rank record only the last event is sent, with old and new equal.
    const std::int32_t currentOld = current_position_;
    const std::int32_t bestOld = best_position_;
    if (rank && rank->is_object()) {
        current_position_ = pj::readInt(*rank, "current_position", current_position_);
        best_position_ = pj::readInt(*rank, "best_position", best_position_);
    }
    if (current_position_ != currentOld)
        dispatchEventWith(EVENT_CHANGE_CURRENT_POSITION, false,
                          pj::Json{{"current_position_old", currentOld}, {"current_position", current_position_}});
    if (best_position_ != bestOld)
        dispatchEventWith(EVENT_CHANGE_BEST_POSITION, false,
                          pj::Json{{"best_position_old", bestOld}, {"best_position", best_position_}});
    dispatchEventWith(EVENT_CHANGE_POSITION, false,
                      pj::Json{{"current_position_old", currentOld},
                               {"best_position_old", bestOld},
                               {"current_position", current_position_},
                               {"best_position", best_position_}});
}

void PlayerTournamentVO::dispose() {
    // An id of 0 means no listener. Ids and pointers are cleared here, so a second call, such as
    // the destructor's after an explicit one, removes nothing.
    if (const auto live = socket_.lock(); live && rankingListener_) live->removeEventListener(rankingListener_);
    rankingListener_ = 0;
    socket_.reset();
    if (const auto tournament = tournament_.lock(); tournament && zelvoListener_)
        tournament->removeEventListener(zelvoListener_);
    zelvoListener_ = 0;
    tournament_.reset();
}

}  // namespace zelvo
