#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "storage/vo/IBaseVo.h"

namespace zelvo {

class IGame;
class IGiftList;
class IPlayerResources;
class IPlayerSettings;
class TournamentVO;

// One person as the client knows them: the current player, a friend, a stranger or an invitable
// friend, with settings, resources, game counters and received gifts of its own.
class IPlayer : public virtual IBaseVo {
public:
    ~IPlayer() override = default;

    // The friends leaderboard's sort key: the Zelvo balance (0 without resources).
    virtual std::int32_t scoreFriendsSortIndex() const = 0;
    virtual bool isFriend() const = 0;
    virtual void isFriend(bool value) = 0;
    virtual const Json& deferred_tournament_popup() const = 0;
    virtual void deferred_tournament_popup(Json value) = 0;
    // Reads a repeated login's record into this same player.
    virtual void updateFromServer(const Json& record) = 0;
    virtual bool isOnline() const = 0;
    virtual void isOnline(bool value) = 0;
    virtual bool inGame() const = 0;
    virtual void inGame(bool value) = 0;
    virtual const std::shared_ptr<TournamentVO>& current_tournament() const = 0;
    virtual void current_tournament(std::shared_ptr<TournamentVO> value) = 0;
    virtual const std::string& facebook_id() const = 0;
    virtual void facebook_id(std::string value) = 0;
    virtual std::shared_ptr<IPlayerSettings> settings() const = 0;
    virtual std::shared_ptr<IGame> game() const = 0;
    virtual std::shared_ptr<IGiftList> gifts() const = 0;
    virtual std::shared_ptr<IPlayerResources> resources() const = 0;
    virtual const std::string& avatar() const = 0;
    virtual void avatar(std::string value) = 0;
    virtual std::int32_t tutorialStep() const = 0;
    virtual void tutorialStep(std::int32_t value) = 0;
    virtual std::int32_t viralBonusStep() const = 0;
    virtual void viralBonusStep(std::int32_t value) = 0;
    virtual double tournamentPlace() const = 0;
    virtual void tournamentPlace(double value) = 0;
    virtual bool inChain() const = 0;
    virtual void inChain(bool value) = 0;
};

}  // namespace zelvo
