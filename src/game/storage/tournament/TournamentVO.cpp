#include "storage/tournament/TournamentVO.h"

namespace zelvo {

namespace pj = platform::json;

TournamentVO::~TournamentVO() { stopListening(); }

const pj::PropertyTable<TournamentVO>& TournamentVO::properties() {
    using T = TournamentVO;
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
        if (current_round_count_ > 1) start_round_best_position_ = best_position_;
    }
    BaseVO::parseServerResponse(record);
}

void TournamentVO::left_time_round(double value) {
    left_time_round_ = value;
    if (value <= 0 || countdownOver_ || !platform::core::Runtime::current()) return;
    if (!timer_) {
        timer_ = std::make_shared<platform::core::Timer>(1000);
        tickListener_ = timer_->addEventListener(platform::core::Timer::TIMER, [this] { tick(); });
    }
    timer_->start();
}

void TournamentVO::tick() {
    left_time_round_ -= 1;
    if (left_time_round_ > 0) return;
    stopListening();
    dispatchEventWith(ROUND_ENDED, false, self<TournamentVO>());
}

void TournamentVO::stopListening() {
    countdownOver_ = true;
    if (!timer_) return;
    timer_->removeEventListener(platform::core::Timer::TIMER, tickListener_);
    timer_->stop();
}

bool TournamentVO::forceStop(bool disableEvents) {
    if (left_time_round_ <= 0) return false;
    if (disableEvents) stopListening();
    left_time_round(0);
    return true;
}

void TournamentVO::connect() { connected_ = true; }
void TournamentVO::disconnect() { connected_ = false; }

}  // namespace zelvo
