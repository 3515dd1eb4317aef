#pragma once

#include <memory>

#include "platform/core/EventDispatcher.h"

namespace zelvo {

class TournamentVO;

// The tournament status hub. This form only answers the current tournament: the current
// player's, while its round has time left.
class TournamentUtils : public platform::core::EventDispatcher {
public:
    static constexpr const char* TOURNAMENT_STARTED = "tournament_started";
    static constexpr const char* TOURNAMENT_ENDED = "tournament_ended";

    static TournamentUtils& getInstance();

    // The current player's tournament while its round time left is above 0, else none.
    std::shared_ptr<TournamentVO> CurrentTournament() const;
    bool isStarted() const { return CurrentTournament() != nullptr; }
    // Whether the tournament skin's pictures are loaded; nothing loads them in this form yet.
    bool isLoadedResources() const { return isLoadedResources_; }
    void isLoadedResources(bool loaded) { isLoadedResources_ = loaded; }

private:
    bool isLoadedResources_ = false;
};

}  // namespace zelvo
