#pragma once

#include <memory>

#include "platform/core/EventDispatcher.h"
#include "utils/GameController.h"

namespace zelvo {

class TournamentVO;

// The watcher of the current round while the tournament skin is on, in its least form until the
// tournaments land: the round's end switches the skin off.
class TournamentController : public GameController {
public:
    ~TournamentController() override;

    // Takes the current tournament and listens to its "round_ended".
    void init();
    // Stops listening; with `disconnect` also forgets the current player's tournament.
    void dispose(bool disconnect);
    void dispose() override { dispose(true); }

private:
    std::shared_ptr<TournamentVO> tournament_;
    platform::core::ListenerId roundEnded_ = 0;
};

}  // namespace zelvo
