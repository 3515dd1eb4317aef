#pragma once

#include <memory>
#include <string>

#include "platform/canvas/GpuTextField.h"
#include "platform/core/EventDispatcher.h"
#include "platform/core/Timer.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/json/Json.h"

namespace zelvo {

class RectangleDrawer;
class RedButton;

// Where the player stands in a live tournament and the way in: not joined (a join button with
// the fee), in a running round (his ranking and the round's countdown), joined before (his ranking
// and a button for a new round), or no more rounds (the tournament ends too soon for another).
// The button sends nothing itself: it turns off and announces "will_join" to the item.
class ActionBlockComponent : public platform::display::Sprite {
public:
    static constexpr const char* WILL_JOIN = "will_join";
    static constexpr int NO_JOINED = 1;
    static constexpr int IN_TOURNAMENT = 2;
    static constexpr int SECOND_ROUND = 3;
    static constexpr int TOURNAMENT_EXPIRED = 4;
    // Seconds of margin beyond one round that a new round needs.
    static constexpr double MAX_TIME = 180;
    static constexpr double PANEL_WIDTH = 380;
    static constexpr double ONE_LINE_PANEL = 41;
    static constexpr double TWO_LINE_PANEL = 80;
    static constexpr double SEPARATOR_WIDTH = 360;

    ~ActionBlockComponent() override;

    // Keeps the record (an empty one when none is given) and picks the first state.
    void init(std::shared_ptr<platform::json::Json> source);
    // Takes down what the current state shows and builds what `state` shows.
    void setState(int state);
    // In the no-more-rounds state writes its text again with `seconds` left; else nothing.
    void UpdateExpired(double seconds);

    // The first state of a record: too little time for a round, a running round, a place, none.
    static int firstState(const platform::json::Json& source, bool roundRunning);
    // The ranking text and whether it takes two lines.
    static std::string rankingText(const platform::json::Json& source, bool roundRunning, bool* twoLines = nullptr);
    static std::string expiredText(double seconds);
    static std::string countdownText(double seconds);
    static std::string feeText(const platform::json::Json& source);

    int state() const { return state_; }
    const std::shared_ptr<RedButton>& joinButton() const { return joinButton_; }
    const std::shared_ptr<platform::canvas::GpuTextField>& feeField() const { return fee_; }
    const std::shared_ptr<RectangleDrawer>& rankPanel() const { return rankPanel_; }
    const std::shared_ptr<platform::canvas::GpuTextField>& rankField() const { return rank_; }
    // The rank panel's height: 41 for one line, 80 for two; 0 without a panel.
    double rankPanelHeight() const { return rankPanel_ ? rankHeight_ : 0; }
    const std::shared_ptr<platform::canvas::GpuTextField>& inRoundField() const { return inRound_; }
    const std::shared_ptr<platform::canvas::GpuTextField>& countdownField() const { return countdown_; }
    const std::shared_ptr<platform::canvas::GpuTextField>& expiredField() const { return expired_; }
    const std::shared_ptr<platform::display::Image>& separator() const { return separator_; }
    bool countdownTicking() const { return timer_ && timer_->running(); }

    void dispose() override;

private:
    void clearState();
    void buildJoin(const char* label, double y);
    void buildFee(double y);
    void buildRank(double y);
    void buildSeparator(double y);
    void onJoinTap();
    void onCountdownTick();

    std::shared_ptr<platform::json::Json> source_;
    int state_ = -1;
    std::shared_ptr<RedButton> joinButton_;
    platform::core::ListenerId joinListener_ = 0;
    std::shared_ptr<platform::canvas::GpuTextField> fee_;
    std::shared_ptr<RectangleDrawer> rankPanel_;
    double rankHeight_ = 0;
    std::shared_ptr<platform::canvas::GpuTextField> rank_;
    std::shared_ptr<platform::canvas::GpuTextField> inRound_;
    std::shared_ptr<platform::canvas::GpuTextField> countdown_;
    std::shared_ptr<platform::canvas::GpuTextField> expired_;
    std::shared_ptr<platform::display::Image> separator_;
    std::unique_ptr<platform::core::Timer> timer_;
    platform::core::ListenerId timerListener_ = 0;
};

}  // namespace zelvo
