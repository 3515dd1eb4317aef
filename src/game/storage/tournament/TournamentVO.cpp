/*
 * Holds a tournament's state, counts down the player's round and turns raw socket messages into
 * its own events. Server records enter through parseServerResponse() and the property table, where
 * writing the time left can start the timer. Live messages enter through the listeners made by
 * connect(), and onLiveEvent() filters them, updates the fields and then dispatches, so
 * leader-list rows can listen here for points. The countdown runs to one end per object: after
 * stopListening() it does not start again.
 */
#include "storage/tournament/TournamentVO.h"

#include <array>

#include "storage/GameStorage.h"
#include "storage/player/IPlayer.h"
#include "storage/player/PlayerStorage.h"
#include "utils/ExternalTrace.h"
#include "utils/connections/SoketConnect.h"
#include "utils/connections/SoketIoClient.h"

namespace zelvo {

namespace pj = platform::json;

namespace {

// The live events the record follows once connected.
constexpr std::array<const char*, 6> kLiveEvents = {
    TournamentVO::CHANGE_SILVER_JACKPOT, TournamentVO::CHANGE_ZELVO_JACKPOT, TournamentVO::CHANGE_TOP_3,
    TournamentVO::CHANGE_RANKING,        TournamentVO::CHANGE_ZELVO,         TournamentVO::CHANGE_ZELVO_IN_CHAIN};

std::int32_t currentPlayerId() {
    const auto& player = GameStorage::getInstance().playerStorage()->current();
    return player ? player->id() : 0;
}

// The key is tested first, so a payload without a user id is not compared with the 0 that stands
// for no current player.
bool isCurrentPlayer(const pj::Json& payload) {
    return pj::isSet(payload, "user_id") && pj::readInt(payload, "user_id") == currentPlayerId();
}

}  // namespace

TournamentVO::~TournamentVO() {
    stopListening();
    disconnect();
}

const pj::PropertyTable<TournamentVO>& TournamentVO::properties() {
    using T = TournamentVO;
    // Built once, on the first call. The time left goes through its setter instead of straight
    // into the field, so that a parsed value also starts the countdown; the other entries added
    // here write their fields directly.
    static const auto table =
        pj::PropertyTable<T>()
            .inherit(BaseVO::properties())
            .field("title", &T::title_)
            .field("description", &T::description_)
            .field("round_time", &T::round_time_)
            .field("silver_jackpot", &T::silver_jackpot_)
            .field("zelvo_jackpot", &T::zelvo_jackpot_)
            .field("count_user", &T::count_user_)
            .field("count_round", &T::count_round_)
            .field("start_at", &T::start_at_)
            .field("end_at", &T::end_at_)
            .field("time_left", &T::time_left_)
            .field("is_close", &T::is_close_)
            .field("current_position", &T::current_position_)
            .field("best_position", &T::best_position_)
            .setter<double>("left_time_round", [](T& t, double v) { t.left_time_round(v); })
            .field("tournament_zelvo", &T::tournament_zelvo_)
            .field("second_count_zelvo", &T::second_count_zelvo_)
            .field("current_round_count", &T::current_round_count_)
            .field("store_package", &T::store_package_);
    return table;
}

// BaseVO::parseKeyValue() writes through this override; without it the base table would be used,
// which knows only the id and the name.
bool TournamentVO::writeProperty(std::string_view property, const Json& value) {
    return properties().set(*this, property, value);
}

void TournamentVO::parseServerResponse(const Json& record) {
    if (record.is_object()) {
        for (const char* key : {"title", "description", "round_time", "silver_jackpot", "zelvo_jackpot", "count_user",
                                "count_round", "start_at", "end_at", "time_left", "is_close", "current_position",
                                "best_position", "left_time_round", "tournament_zelvo"})
            parseKeyValue(record, key);
        if (pj::isSet(record, "top_3")) top_3_ = *pj::find(record, "top_3");
        parseKeyValue(record, "package", "store_package");
        parseKeyValue(record, "second_count_zelvo");
        parseKeyValue(record, "current_round_count");
        // Must follow the reads of both values above. With a round count of 2 and a best position
        // of 14, the start value becomes 14; with a count of 1 it keeps what it had.
        if (current_round_count_ > 1) start_round_best_position_ = best_position_;
    }
    BaseVO::parseServerResponse(record);
}

void TournamentVO::left_time_round(double value) {
    left_time_round_ = value;
    // A value of 0 or less is stored but does not stop a running timer; its next tick then ends
    // the round. Once the countdown is over, later values are stored without starting it.
    if (value <= 0 || countdownOver_ || !platform::core::Runtime::current()) return;
    if (!timer_) {
        timer_ = std::make_shared<platform::core::Timer>(1000);
        // The callback holds a bare pointer to this record, so the destructor has to remove it
        // through stopListening().
        tickListener_ = timer_->addEventListener(platform::core::Timer::TIMER, [this] { tick(); });
    }
    timer_->start();
}

// Fractions end on the first tick that reaches 0 or less: 2.5 goes to 1.5, 0.5 and -0.5, so the
// third tick ends the round. Listening stops before the event, so a listener that writes a new
// time cannot restart the countdown.
void TournamentVO::tick() {
    left_time_round_ -= 1;
    if (left_time_round_ > 0) return;
    stopListening();
    dispatchEventWith(ROUND_ENDED, false, self<TournamentVO>());
}

void TournamentVO::stopListening() {
    // Set even when no timer exists yet, so a later write of the time left cannot create one.
    countdownOver_ = true;
    if (!timer_) return;
    timer_->removeEventListener(platform::core::Timer::TIMER, tickListener_);
    timer_->stop();
}

// With 30 seconds left and events on, the time becomes 0 and the next tick takes it to -1 and
// announces the end. With events disabled the listener is removed first, so that tick does not
// arrive.
bool TournamentVO::forceStop(bool disableEvents) {
    if (left_time_round_ <= 0) return false;
    if (disableEvents) stopListening();
    left_time_round(0);
    return true;
}

bool TournamentVO::handOverRound() {
    if (roundHandedOver_) return false;
    roundHandedOver_ = true;
    return true;
}

void TournamentVO::connect() {
    if (connected_) return;
    // Marked before the socket is looked up: if there is none, further calls do nothing until
    // disconnect() clears the mark.
    connected_ = true;
    SoketIoClient* client = SoketConnect::socket();
    const auto live = client ? client->socket() : nullptr;
    if (!live) return;
    liveSocket_ = live;
    std::weak_ptr<TournamentVO> weak = self<TournamentVO>();
    for (const char* name : kLiveEvents) {
        // The captured name may stay a plain pointer because it points to a string constant of the
        // class. The weak pointer lets a message that outlives the record be ignored.
        liveListeners_.push_back(live->addEventListener(name, [weak, name](platform::core::Event& e) {
            const auto record = weak.lock();
            if (!record || !SoketIoClient::isEnable()) return;
            const Json* args = e.dataAs<Json>();
            if (!args || !args->is_array() || args->empty() || !args->front().is_object()) return;
            record->onLiveEvent(name, args->front());
        }));
    }
}

void TournamentVO::disconnect() {
    if (!connected_) return;
    connected_ = false;
    // Ids are valid only for the socket they came from, so removal uses the remembered one and not
    // the current connection.
    if (const auto live = liveSocket_.lock())
        for (const auto id : liveListeners_) live->removeEventListener(id);
    liveListeners_.clear();
    liveSocket_.reset();
}

void TournamentVO::onLiveEvent(const std::string& name, const Json& payload) {
    ExternalTrace(name + " " + pj::stringify(payload));
    const bool thisTournament = pj::isSet(payload, "tournament_id") && pj::readInt(payload, "tournament_id") == id();
    if (name == CHANGE_SILVER_JACKPOT) {
        if (!thisTournament) return;
        // A payload without the key keeps the old jackpot, and the event is still sent.
        silver_jackpot(pj::readInt(payload, "silver_jackpot", silver_jackpot_));
        dispatchEventWith(CHANGE_SILVER_JACKPOT, false, silver_jackpot_);
    } else if (name == CHANGE_ZELVO_JACKPOT) {
        if (!thisTournament) return;
        zelvo_jackpot(pj::readInt(payload, "zelvo_jackpot", zelvo_jackpot_));
        dispatchEventWith(CHANGE_ZELVO_JACKPOT, false, zelvo_jackpot_);
    } else if (name == CHANGE_TOP_3) {
        if (!thisTournament) return;
        const Json* rows = pj::find(payload, "top3");
        // A missing or malformed list leaves the top three empty instead of keeping the old rows.
        Json top = Json::array();
        if (rows && rows->is_array())
            for (const Json& row : *rows) top.push_back(row);
        top_3_ = std::move(top);
        dispatchEventWith(CHANGE_TOP_3);
    } else if (name == CHANGE_RANKING) {
        if (!thisTournament || !isCurrentPlayer(payload)) return;
        const Json* rank = pj::find(payload, "rank");
        if (rank && rank->is_object()) {
            if (pj::isSet(*rank, "current_position")) current_position(pj::readInt(*rank, "current_position"));
            if (pj::isSet(*rank, "best_position")) best_position(pj::readNumber(*rank, "best_position"));
        }
        dispatchEventWith(CHANGE_RANKING, false, payload);
    } else if (name == CHANGE_ZELVO) {
        // Gains are matched by player, not by tournament. The test is written as not above 0 so
        // that a NaN is refused too.
        const double gain = pj::readNumber(payload, "add_zelvo", 0);
        if (!isCurrentPlayer(payload) || !(gain > 0)) return;
        second_count_zelvo_ += gain;
        dispatchEventWith(CHANGE_ZELVO, false, payload);
    } else if (name == CHANGE_ZELVO_IN_CHAIN) {
        const double gain = pj::readNumber(payload, "zelvo", 0);
        if (!(gain > 0)) return;
        // Chain gains join the same counter and go out as CHANGE_ZELVO: from 120, an own gain of
        // 15 and a chain gain of 10 give 145.
        second_count_zelvo_ += gain;
        dispatchEventWith(CHANGE_ZELVO, false, payload);
    }
}

}  // namespace zelvo
