#pragma once

#include <memory>
#include <string>

#include "platform/canvas/GpuTextField.h"
#include "platform/core/Timer.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"

namespace zelvo {

class TournamentVO;

// The head of the in-game leaderboard: the two-line title with the "live" badge and the time
// until the tournament's final results. Its one-second timer counts the record's `time_left`
// down in place (the round-ended window reads it); once that falls below 0 the timer stops and
// the text keeps its last value.
class LeaderBoardHeader : public platform::display::Sprite {
public:
    static constexpr const char* TITLE = "TOURNAMENT\nLEADERBOARD";
    static constexpr const char* DESCRIPTION =
        "Final results will be<br/>announced in <font color='#c40200'><b>{time} {sufix}</b></font>";
    static constexpr double WIDTH = 200;

    LeaderBoardHeader() = default;
    ~LeaderBoardHeader() override;

    void init(std::shared_ptr<TournamentVO> record);

    const std::shared_ptr<platform::canvas::GpuTextField>& title() const { return title_; }
    const std::shared_ptr<platform::canvas::GpuTextField>& description() const { return description_; }
    const std::shared_ptr<platform::display::Image>& liveBadge() const { return live_; }
    bool counting() const { return timer_ && timer_->running(); }

    void dispose() override;

private:
    void tick();
    void stopTimer();

    std::shared_ptr<TournamentVO> record_;
    std::shared_ptr<platform::canvas::GpuTextField> title_;
    std::shared_ptr<platform::canvas::GpuTextField> description_;
    std::shared_ptr<platform::display::Image> live_;
    std::shared_ptr<platform::core::Timer> timer_;
    platform::core::ListenerId tickListener_ = 0;
};

}  // namespace zelvo
