/*
 * Keeps a player's game counters and last reel window in plain fields and sends events through the
 * base class. Reading a record fills the fields silently, while the counter setters go through a
 * shared helper that dispatches on a real change. The event names are public so that listeners can
 * subscribe by constant.
 */
#pragma once

#include "storage/player/IGame.h"
#include "storage/vo/Vo.h"

namespace zelvo {

class GameVO : public Vo, public virtual IGame {
public:
    static constexpr const char* GAME_CHANGE_FREE_SPINS = "game_change_free_spins";
    static constexpr const char* GAME_CHANGE_LAST_ZELVO_WIN = "game_change_last_zelvo_win";
    static constexpr const char* GAME_CHANGE_LAST_SILVER_WIN = "game_change_last_silver_win";
    static constexpr const char* BIG_WIN = "big_win";
    static constexpr const char* ZELVO_REEL = "zelvo_reel";

    GameVO() = default;

    // Reads the counters without change events; "parse_completed" comes also for a null record.
    void parseServerResponse(const Json& record) override;

    void bigWin(std::int32_t amount) override;
    void ZelvoReel(std::int32_t amount) override;
    // The counters announce a ValueChange when written with a different value.
    std::int32_t free_spins() const override { return free_spins_; }
    void free_spins(std::int32_t value) override;
    const ReelWindow& last_vadar() const override { return last_vadar_; }
    // Replaces the whole window without an event, unlike the counter setters.
    void last_vadar(ReelWindow value) override { last_vadar_ = std::move(value); }
    std::int32_t last_zelvo_win() const override { return last_zelvo_win_; }
    void last_zelvo_win(std::int32_t value) override;
    std::int32_t last_silver_win() const override { return last_silver_win_; }
    void last_silver_win(std::int32_t value) override;

private:
    // Takes the counter by reference, so one body serves the three setters; each must pass the
    // event name that belongs to its field.
    void change(std::int32_t& field, std::int32_t value, const char* event);

    std::int32_t free_spins_ = 0;
    ReelWindow last_vadar_;
    std::int32_t last_zelvo_win_ = 0;
    std::int32_t last_silver_win_ = 0;
};

}  // namespace zelvo
