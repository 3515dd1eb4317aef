/*
 * Shows the player's best place as one line of HTML text and updates it from ranking messages on
 * the live socket. `init` fills the line from the record, then subscribes if a socket exists.
 * `onRanking` filters each message down to this tournament and this player before `apply` rewrites
 * the text and its visibility.
 */
#include "gameViews/tournament/leaderboard/LeaderBoardFooter.h"

#include <string>

#include "platform/canvas/Fonts.h"
#include "platform/json/Json.h"
#include "storage/GameStorage.h"
#include "storage/player/PlayerStorage.h"
#include "storage/tournament/TournamentVO.h"
#include "utils/WeakSelf.h"
#include "utils/connections/SoketConnect.h"
#include "utils/connections/SoketIoClient.h"

namespace zelvo {

namespace pj = platform::json;

LeaderBoardFooter::~LeaderBoardFooter() { unsubscribe(); }

bool LeaderBoardFooter::shows(std::int32_t currentPosition, std::int32_t bestPosition) {
    // Current 7 and best 5 show the line; current 7 and best 2 hide it, as do current 5 and best
    // 5.
    return currentPosition != bestPosition && bestPosition > 3;
}

void LeaderBoardFooter::init(std::shared_ptr<TournamentVO> record) {
    // In the first round `record_` stays unset, so a later `init` with a record of a higher round
    // can still build the line.
    if (record_ || !record || !(record->current_round_count() > 1)) return;
    record_ = std::move(record);
    text_ = std::make_shared<platform::canvas::GpuTextField>(200, 40, "", platform::canvas::Fonts::ARIAL, 12, 0xFFFFFF);
    text_->isHtmlText(true);
    text_->touchable(false);
    addChild(text_);
    apply(record_->current_position(), pj::toInt(pj::Json(record_->best_position())));

    SoketIoClient* client = SoketConnect::socket();
    const auto live = client ? client->socket() : nullptr;
    // Without a live socket the line still stands, with the places the record had at `init`.
    if (!live) return;
    socket_ = live;
    std::weak_ptr<LeaderBoardFooter> weak = weakSelf(*this);
    rankingListener_ = live->addEventListener(TournamentVO::CHANGE_RANKING, [weak](platform::core::Event& e) {
        const auto self = weak.lock();
        if (self && !self->disposed()) self->onRanking(e);
    });
}

void LeaderBoardFooter::apply(std::int32_t currentPosition, std::int32_t bestPosition) {
    text_->visible(shows(currentPosition, bestPosition));
    std::string line = TEXT;
    const std::string key = "{number}";
    // `TEXT` must contain the key: `replace` throws if `find` gives `npos`. A best place of 12
    // reads "#12".
    line.replace(line.find(key), key.size(), std::to_string(bestPosition));
    text_->text(line);
}

void LeaderBoardFooter::onRanking(platform::core::Event& e) {
    if (!SoketIoClient::isEnable()) return;
    const auto* args = e.dataAs<pj::Json>();
    // The message is an argument list, and its first element is the payload.
    if (!args || !args->is_array() || args->empty() || !args->front().is_object()) return;
    const pj::Json& payload = args->front();
    // Messages of other tournaments and, below, of other players are dropped, since they would
    // overwrite this player's best place.
    if (!pj::isSet(payload, "tournament_id") || pj::readInt(payload, "tournament_id") != record_->id()) return;
    const auto& player = GameStorage::getInstance().playerStorage()->current();
    if (!player || !pj::isSet(payload, "user_id") || pj::readInt(payload, "user_id") != player->id()) return;
    const pj::Json* rank = pj::find(payload, "rank");
    if (!rank || !rank->is_object()) return;
    // A missing place counts as 0, and a best place of 0 hides the line.
    apply(pj::readInt(*rank, "current_position", 0), pj::readInt(*rank, "best_position", 0));
}

void LeaderBoardFooter::unsubscribe() {
    // The socket is held weakly, so it may be gone already; then there is no listener left to
    // remove.
    if (const auto live = socket_.lock(); live && rankingListener_) live->removeEventListener(rankingListener_);
    rankingListener_ = 0;
    socket_.reset();
}

void LeaderBoardFooter::dispose() {
    if (disposed()) return;
    unsubscribe();
    record_.reset();
    text_.reset();
    Sprite::dispose();
}

}  // namespace zelvo
