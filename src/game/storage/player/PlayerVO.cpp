/*
 * Turns user records into a player's state and announces later changes to its status and
 * tournament. A first parse and a repeated login share readRecord; its flag decides whether a
 * tournament is created or the held one is refreshed, and only the first parse goes on to BaseVO's
 * step. Order matters inside readRecord: the in-game flag decides whether the nested objects are
 * read, and unseen winnings are subtracted once the balances are in. The setters store first and
 * dispatch afterwards.
 */
#include "storage/player/PlayerVO.h"

#include "storage/tournament/TournamentVO.h"
#include "storage/vo/IgnoredRecord.h"
#include "utils/ObjectUtils.h"

namespace zelvo {

namespace pj = platform::json;

void PlayerVO::parseServerResponse(const Json& record) {
    if (!record.is_object()) return;
    readRecord(record, false);
    BaseVO::parseServerResponse(record);
}

void PlayerVO::updateFromServer(const Json& record) {
    if (!record.is_object()) return;
    readRecord(record, true);
}

void PlayerVO::readRecord(const Json& record, bool update) {
    // Absent keys leave their fields untouched, so a partial record changes only what it carries.
    // This flag is read first because the nested parts below depend on it.
    if (const Json* v = pj::find(record, "in_game")) inGame_ = pj::toBool(*v);
    if (const Json* v = pj::find(record, "is_friend")) isFriend_ = pj::toBool(*v);
    if (const Json* v = pj::find(record, "in_chain")) inChain_ = pj::toBool(*v);
    if (const Json* v = pj::find(record, "facebook_id")) facebook_id_ = pj::toText(*v);
    if (const Json* v = pj::find(record, "is_online")) isOnline_ = pj::toBool(*v);
    if (pj::isSet(record, "gifts")) {
        const Json& gifts = *pj::find(record, "gifts");
        if (gifts.is_array()) {
            // Gifts are added to the existing list, which is not emptied first, also on a repeated
            // login.
            for (const Json& gift : gifts) gifts_->add(gift);
        } else {
            logIgnoredRecord("gifts is no list", gifts);
        }
    }
    if (pj::isSet(record, "social_profile")) {
        if (const Json* v = pj::find(*pj::find(record, "social_profile"), "avatar")) avatar_ = pj::toText(*v);
    }
    // Read after the social profile, so a top-level "avatar" wins when both are present.
    if (const Json* v = pj::find(record, "avatar")) avatar_ = pj::toText(*v);
    if (const Json* v = pj::find(record, "username")) name(pj::toText(*v));
    if (const Json* v = pj::find(record, "user_id")) id(pj::toInt(*v));
    if (pj::isSet(record, "facebook_bonus")) {
        const std::int32_t bonus = pj::readInt(record, "facebook_bonus");
        // Zero or a negative number keeps the bonus held before.
        if (bonus > 0) facebookBonus_ = bonus;
    }
    if (pj::isSet(record, "tutorial_step")) tutorialStep_ = pj::readInt(record, "tutorial_step");
    if (pj::isSet(record, "current_tournament")) {
        const Json& current = *pj::find(record, "current_tournament");
        if (pj::isSet(current, "tournament")) {
            if (update) refreshTournament(current);
            else takeTournament(current);
        }
    }
    if (pj::isSet(record, "viral_bonus_step")) viralBonusStep_ = pj::readInt(record, "viral_bonus_step");
    // With "in_game" false the resources, settings and counters keep their values; without that
    // key the flag held before decides.
    if (inGame_) {
        resources_->parseServerResponse(record);
        settings_->parseServerResponse(record);
        game_->parseServerResponse(record);
    }
    if (pj::isSet(record, "tournament_place")) tournamentPlace_ = pj::readNumber(record, "tournament_place");
    if (pj::isSet(record, "deferred_tournament_popup")) {
        // This must come after the resources are parsed, or the fresh balances would overwrite the
        // subtraction.
        deferred_tournament_popup_ = *pj::find(record, "deferred_tournament_popup");
        holdBackWinnings();
    }
}

namespace {
// The tournament record with the player's own points, round time left and best place written in.
std::optional<Json> tournamentCopy(const Json& current) {
    const Json& tournament = *pj::find(current, "tournament");
    if (!tournament.is_object()) {
        logIgnoredRecord("current_tournament.tournament is no record", tournament);
        return std::nullopt;
    }
    // The record is const and is still read by others, so the values are merged into a clone.
    Json copy = ObjectUtils::clone(tournament);
    // These keys sit beside "tournament" and replace its own values: with left_time_round 60
    // inside and 40 beside it, the copy holds 40.
    for (const char* key : {"tournament_zelvo", "left_time_round", "best_position"})
        if (const Json* v = pj::find(current, key)) copy[key] = *v;
    return copy;
}
}  // namespace

void PlayerVO::takeTournament(const Json& current) {
    auto copy = tournamentCopy(current);
    // A round with no time left is not taken, and the tournament held before stays.
    if (!copy || pj::readNumber(*copy, "left_time_round") <= 0) return;
    // Assigned to the field directly, so the setter's connect() and event do not run during
    // parsing.
    current_tournament_ = makeParsed<TournamentVO>(*copy);
}

void PlayerVO::refreshTournament(const Json& current) {
    // A refresh never creates a tournament; with none held, the record's part is skipped.
    if (!current_tournament_) return;
    auto copy = tournamentCopy(current);
    if (!copy) return;
    // Writing into the held object lets everyone who shares its pointer see the new values. Each
    // key is tested on its own, so an absent one keeps its value.
    TournamentVO& t = *current_tournament_;
    const Json& c = *copy;
    if (pj::isSet(c, "best_position")) t.best_position(pj::readNumber(c, "best_position"));
    if (pj::isSet(c, "left_time_round")) t.left_time_round(pj::readNumber(c, "left_time_round"));
    if (pj::isSet(c, "tournament_zelvo")) t.tournament_zelvo(pj::readNumber(c, "tournament_zelvo"));
    if (pj::isSet(c, "silver_jackpot")) t.silver_jackpot(pj::readInt(c, "silver_jackpot"));
    if (pj::isSet(c, "round_time")) t.round_time(pj::readInt(c, "round_time"));
    if (pj::isSet(c, "zelvo_jackpot")) t.zelvo_jackpot(pj::readInt(c, "zelvo_jackpot"));
    if (pj::isSet(c, "count_user")) t.count_user(pj::readInt(c, "count_user"));
    if (pj::isSet(c, "count_round")) t.count_round(pj::readInt(c, "count_round"));
}

// The balances show the values before an unseen tournament result; its window gives them back.
void PlayerVO::holdBackWinnings() {
    const Json& result = deferred_tournament_popup_;
    if (pj::isSet(result, "zelvo_win")) {
        const std::int32_t win = pj::readInt(result, "zelvo_win");
        // A balance of 500 with an unseen win of 120 shows 380. The check for a positive win keeps
        // a negative number from raising the balance.
        if (win > 0) resources_->zelvo(resources_->zelvo() - win);
    }
    if (pj::isSet(result, "silver_win")) {
        const std::int32_t win = pj::readInt(result, "silver_win");
        if (win > 0) resources_->silver(resources_->silver() - win);
    }
}

std::int32_t PlayerVO::scoreFriendsSortIndex() const { return resources_ ? resources_->zelvo() : 0; }

void PlayerVO::isOnline(bool value) {
    if (value == isOnline_) return;
    isOnline_ = value;
    // Carries the player itself, not the flag; PlayerStorage listens to this event and to the
    // chain event below and passes them on.
    dispatchEventWith(PLAYER_ONLINE_STATUS, false, self<IPlayer>());
}

void PlayerVO::inChain(bool value) {
    if (value == inChain_) return;
    inChain_ = value;
    dispatchEventWith(PLAYER_CHAIN_STATUS, false, self<IPlayer>());
}

void PlayerVO::current_tournament(std::shared_ptr<TournamentVO> value) {
    current_tournament_ = std::move(value);
    // Connected before the event, so listeners receive a tournament that is already connected. A
    // null pointer is accepted and announced as null.
    if (current_tournament_) current_tournament_->connect();
    dispatchEventWith(PLAYER_UPDATED_TOURNAMENT, false, current_tournament_);
}

void PlayerVO::tournamentPlace(double value) {
    tournamentPlace_ = value;
    // A lower number is the better place: a best position of 5 becomes 3 when the value is 3, and
    // stays 5 when it is 8.
    if (current_tournament_ && current_tournament_->best_position() > value) current_tournament_->best_position(value);
    dispatchEventWith(PLAYER_UPDATE_TOURNAMENT_STATUS, false, value);
}

}  // namespace zelvo
