#pragma once

#include <memory>
#include <vector>

#include "platform/core/EventDispatcher.h"

namespace zelvo {

class IPlayer;
class PlayerStorage;
class TournamentVO;

// The tournament status hub: tells every interested view when a round starts ("tournament_started"
// with the record) and when the tournament state ends ("tournament_ended" with the record or
// null), re-announces the running record's jackpot changes and its round end
// ("tournament_round_ended"), and answers whether a round runs and which record that is.
//
// It keeps the gate of the tournament pictures: no round is announced as started before the round
// start overlay has the tournament atlases (`isLoadedResources`). A change of the player's
// tournament while the gate is closed is announced when it opens, as the record stands then.
//
// It follows the current player from the first one on (a new login updates the same player).
class TournamentUtils : public platform::core::EventDispatcher {
public:
    static constexpr const char* TOURNAMENT_STARTED = "tournament_started";
    static constexpr const char* TOURNAMENT_ENDED = "tournament_ended";
    static constexpr const char* TOURNAMENT_ROUND_ENDED = "tournament_round_ended";

    // Only getInstance makes one: the enforcer is private to TournamentUtils.cpp, and a
    // construction without it fails with "TournamentUtils is a singleton class, use
    // getInstance() instead".
    class SingletonEnforcer;
    explicit TournamentUtils(const SingletonEnforcer* enforcer);
    ~TournamentUtils() override;

    static TournamentUtils& getInstance();

    // The current player's tournament while its round time left is above 0, else none.
    std::shared_ptr<TournamentVO> CurrentTournament() const;
    bool isStarted() const { return CurrentTournament() != nullptr; }
    // The gate: the tournament atlases are loaded. Writing it runs a status update held back
    // while it was closed.
    bool isLoadedResources() const { return isLoadedResources_; }
    void isLoadedResources(bool loaded);

    // Announces "tournament_ended" with the player's record when its round has run out (the
    // record stays); whatever the gate.
    void manualStopTournamentAfterRestore();

    // Back to the hub of a fresh run: the gate closed, nothing held back, every record and the
    // player forgotten, then set up again on the current player. Listeners of the hub stay.
    void reset();

private:
    struct Followed {
        std::weak_ptr<TournamentVO> record;
        std::vector<platform::core::ListenerId> ids;
    };

    void start();
    void setUp(const std::shared_ptr<IPlayer>& player);
    void statusUpdate();
    void follow(const std::shared_ptr<TournamentVO>& record);
    void unfollow(const TournamentVO* record);
    void forgetAll();

    bool isLoadedResources_ = false;
    bool pending_ = false;
    std::weak_ptr<PlayerStorage> storage_;
    platform::core::ListenerId playerInit_ = 0;
    std::weak_ptr<IPlayer> player_;
    platform::core::ListenerId playerTournament_ = 0;
    std::vector<Followed> followed_;
};

}  // namespace zelvo
