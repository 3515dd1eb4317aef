#pragma once

#include <cstdint>
#include <memory>

#include "platform/canvas/GpuTextField.h"
#include "platform/core/EventDispatcher.h"
#include "platform/display/Sprite.h"

namespace zelvo {

class TournamentVO;

// The player's best ranking under the in-game leaderboard, from his second round on. The line
// hides while that place is already in the list (the current place is the best, or the best is
// among the top three) and follows the player's live "change_ranking" of this tournament.
class LeaderBoardFooter : public platform::display::Sprite {
public:
    static constexpr const char* TEXT = "<center>Your best ranking:\n<font size=\"16\"><b>#{number}</b></font></center>";

    LeaderBoardFooter() = default;
    ~LeaderBoardFooter() override;

    // Builds nothing, and follows nothing, in the first round.
    void init(std::shared_ptr<TournamentVO> record);

    // Whether the best-ranking line is shown for these places.
    static bool shows(std::int32_t currentPosition, std::int32_t bestPosition);

    const std::shared_ptr<platform::canvas::GpuTextField>& text() const { return text_; }
    bool subscribed() const { return rankingListener_ != 0; }

    void dispose() override;

private:
    void apply(std::int32_t currentPosition, std::int32_t bestPosition);
    void onRanking(platform::core::Event& e);
    void unsubscribe();

    std::shared_ptr<TournamentVO> record_;
    std::shared_ptr<platform::canvas::GpuTextField> text_;
    std::weak_ptr<platform::core::EventDispatcher> socket_;
    platform::core::ListenerId rankingListener_ = 0;
};

}  // namespace zelvo
