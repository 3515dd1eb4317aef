#pragma once

#include <memory>

#include "platform/core/EventDispatcher.h"
#include "utils/GameController.h"

namespace zelvo {

class TournamentVO;

// The round watcher, made with the tournament skin: when the running record announces
// "round_ended" it hands the round to the screen (`DisableTournamentSkin(true)`), unless the live
// round end has handed it over already. Disposed with disconnection when the normal screen comes
// back: the record stops following the live channel and the player's current tournament is
// cleared, which the hub announces as "tournament_ended".
class TournamentController : public GameController {
public:
    ~TournamentController() override;

    // Takes the current tournament (none without a running round) and listens to its "round_ended".
    void init();
    // Stops listening; with `isDisconnect` also disconnects the record, forgets it and clears the
    // current player's tournament.
    void dispose(bool isDisconnect);
    void dispose() override { dispose(true); }

    const std::shared_ptr<TournamentVO>& tournament() const { return tournament_; }

private:
    void stopListening();

    std::shared_ptr<TournamentVO> tournament_;
    platform::core::ListenerId roundEnded_ = 0;
};

}  // namespace zelvo
