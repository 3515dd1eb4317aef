#pragma once

#include "gameViews/tournament/windows/VEndedRound.h"

namespace zelvo {

// The tournament-ended window: the round-ended window with "TOURNAMENT ENDED" followed by the
// end date ("at 5:07 PM, March 3, 2015 (GMT+3)", no countdown), "YOUR  RANKING IS", a word on
// the open tournaments, MORE TOURNAMENTS (the live tab of the tournaments window) and SEE RESULTS
// (the archive tab). Neither button closes it; only its corner button (and Escape) do.
class VEndedTournament : public VEndedRound {
public:
    static constexpr const char* MORE_TOURNAMENTS = "more_tournaments";
    static constexpr const char* SEE_RESULTS = "see_results";
    static constexpr const char* FOOTER = "There are more open tournaments.\nPlay and win Huge Jackpots!";

protected:
    void initTitle() override;
    void initDescription() override;
    void initContentTitle() override;
    void initFooterDescription() override;
    void initPlayNewRoundAction() override;
    void initOkAction() override;
    void checkPosition() override {}
    void onTimerTick() override {}
};

}  // namespace zelvo
