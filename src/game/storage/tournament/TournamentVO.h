#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Timer.h"
#include "storage/vo/BaseVO.h"

namespace zelvo {

// A tournament as the player takes part in it: settings and jackpots, the player's places and
// points, the top three, the entry package, and the seconds left in the player's round, which the
// record counts down itself, announcing "round_ended" at the end.
//
// Once connected it follows six events of the live channel (the jackpots, the top three, the
// player's ranking, the player's points and the partner's points), takes those about this
// tournament and this player, and announces each accepted change on itself. Events that arrive
// while the channel is disabled are dropped.
class TournamentVO : public BaseVO {
public:
    static constexpr const char* ROUND_ENDED = "round_ended";
    static constexpr const char* CHANGE_SILVER_JACKPOT = "change_silver_jackpot";
    static constexpr const char* CHANGE_ZELVO_JACKPOT = "change_zelvo_jackpot";
    static constexpr const char* CHANGE_RANKING = "change_ranking";
    static constexpr const char* CHANGE_TOP_3 = "change_top_3_tournament";
    static constexpr const char* CHANGE_ZELVO = "zelvo_balance_change";
    static constexpr const char* CHANGE_ZELVO_IN_CHAIN = "chain_zelvo_point";

    TournamentVO() = default;
    ~TournamentVO() override;

    void parseServerResponse(const Json& record) override;

    const std::string& title() const { return title_; }
    void title(std::string value) { title_ = std::move(value); }
    const std::string& description() const { return description_; }
    void description(std::string value) { description_ = std::move(value); }
    std::int32_t round_time() const { return round_time_; }
    void round_time(std::int32_t value) { round_time_ = value; }
    std::int32_t silver_jackpot() const { return silver_jackpot_; }
    void silver_jackpot(std::int32_t value) { silver_jackpot_ = value; }
    std::int32_t zelvo_jackpot() const { return zelvo_jackpot_; }
    void zelvo_jackpot(std::int32_t value) { zelvo_jackpot_ = value; }
    std::int32_t count_user() const { return count_user_; }
    void count_user(std::int32_t value) { count_user_ = value; }
    std::int32_t count_round() const { return count_round_; }
    void count_round(std::int32_t value) { count_round_ = value; }
    double start_at() const { return start_at_; }
    void start_at(double value) { start_at_ = value; }
    double end_at() const { return end_at_; }
    void end_at(double value) { end_at_ = value; }
    double time_left() const { return time_left_; }
    void time_left(double value) { time_left_ = value; }
    std::int32_t is_close() const { return is_close_; }
    void is_close(std::int32_t value) { is_close_ = value; }
    std::int32_t current_position() const { return current_position_; }
    void current_position(std::int32_t value) { current_position_ = value; }
    double best_position() const { return best_position_; }
    void best_position(double value) { best_position_ = value; }
    // Writing a value above 0 starts the one-second countdown when it is not running.
    double left_time_round() const { return left_time_round_; }
    void left_time_round(double value);
    double tournament_zelvo() const { return tournament_zelvo_; }
    void tournament_zelvo(double value) { tournament_zelvo_ = value; }
    double second_count_zelvo() const { return second_count_zelvo_; }
    void second_count_zelvo(double value) { second_count_zelvo_ = value; }
    double current_round_count() const { return current_round_count_; }
    void current_round_count(double value) { current_round_count_ = value; }
    double start_round_best_position() const { return start_round_best_position_; }
    // The rows of the top three as the server sends them.
    const Json& top_3() const { return top_3_; }
    const Json& store_package() const { return store_package_; }
    void store_package(Json value) { store_package_ = std::move(value); }

    // Ends the round here: false (and nothing changes) when no time is left. Without
    // `disableEvents` the countdown's next tick still announces "round_ended".
    bool forceStop(bool disableEvents = false);

    // Following the tournament's live events; a second connect does nothing (the login answer
    // opens the live connection before it connects the record).
    void connect();
    void disconnect();
    bool connected() const { return connected_; }

    // Whether the round's end was handed to the screen (the round-ended window and the restore).
    // The live round end and the round watcher both may see the end of one round; the first to
    // take it hands it over, the other does nothing.
    bool roundHandedOver() const { return roundHandedOver_; }
    // Marks the round as handed over; true only for the first call.
    bool handOverRound();

    bool countdownRunning() const { return timer_ && timer_->running(); }

    static const platform::json::PropertyTable<TournamentVO>& properties();

protected:
    bool writeProperty(std::string_view property, const Json& value) override;

private:
    void tick();
    void stopListening();
    void onLiveEvent(const std::string& name, const Json& payload);

    std::string title_;
    std::string description_;
    std::int32_t round_time_ = 0;
    std::int32_t silver_jackpot_ = 0;
    std::int32_t zelvo_jackpot_ = 0;
    std::int32_t count_user_ = 0;
    std::int32_t count_round_ = 0;
    double start_at_ = 0;
    double end_at_ = 0;
    double time_left_ = 0;
    std::int32_t is_close_ = 0;
    std::int32_t current_position_ = 0;
    double best_position_ = 0;
    double left_time_round_ = 0;
    double tournament_zelvo_ = 0;
    double second_count_zelvo_ = 0;
    double current_round_count_ = 0;
    double start_round_best_position_ = 0;
    Json top_3_ = Json::array();
    Json store_package_;
    bool connected_ = false;
    bool roundHandedOver_ = false;

    // The live listeners while connected, on the socket they were added to.
    std::weak_ptr<platform::core::EventDispatcher> liveSocket_;
    std::vector<platform::core::ListenerId> liveListeners_;

    // The round countdown, made when first needed; the record stops hearing it at the round's end.
    std::shared_ptr<platform::core::Timer> timer_;
    platform::core::ListenerId tickListener_ = 0;
    bool countdownOver_ = false;
};

}  // namespace zelvo
