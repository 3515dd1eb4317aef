/*
 * Gathers what the client knows about one person and owns the nested settings, game counters,
 * gifts and resources. The nested objects are created with the player and are filled in place by
 * record reading, so pointers handed out earlier stay current after a repeated login. Some setters
 * only store, while those for online state, chain state, tournament and place also dispatch
 * events. PlayerStorage builds on this by listening to the two status events.
 */
#pragma once

#include <memory>

#include "storage/gifts/GiftListVO.h"
#include "storage/player/GameVO.h"
#include "storage/player/IPlayer.h"
#include "storage/player/PlayerSettingsVO.h"
#include "storage/player/ResourcesVO.h"
#include "storage/vo/BaseVO.h"

namespace zelvo {

class PlayerVO : public BaseVO, public virtual IPlayer {
public:
    // This event and the next fire only on a real change and carry the player; PlayerStorage
    // subscribes to both when it registers a player.
    static constexpr const char* PLAYER_ONLINE_STATUS = "player_online_status";
    static constexpr const char* PLAYER_CHAIN_STATUS = "player_chain_status";
    // Carries the new place as a double, while the event below carries the tournament pointer,
    // which may be null.
    static constexpr const char* PLAYER_UPDATE_TOURNAMENT_STATUS = "player_update_tournament_status";
    static constexpr const char* PLAYER_UPDATED_TOURNAMENT = "updated_tournament";

    PlayerVO() = default;
    ~PlayerVO() override = default;

    // Reads a user record; a null record reads nothing and announces nothing.
    void parseServerResponse(const Json& record) override;
    // The same reading for a repeated login: "username" and "user_id" give the name and id,
    // the held tournament is refreshed in place, and nothing but balance holds is announced.
    void updateFromServer(const Json& record) override;

    std::int32_t scoreFriendsSortIndex() const override;
    bool isFriend() const override { return isFriend_; }
    // Stores without an event. The storage reads the flag when it announces a player, so it should
    // be set before the player is added.
    void isFriend(bool value) override { isFriend_ = value; }
    const Json& deferred_tournament_popup() const override { return deferred_tournament_popup_; }
    void deferred_tournament_popup(Json value) override { deferred_tournament_popup_ = std::move(value); }
    bool isOnline() const override { return isOnline_; }
    void isOnline(bool value) override;
    bool inGame() const override { return inGame_; }
    // Also silent. PlayerStorage gives a player whose flag is false a negative id at registration,
    // so the flag must be right by then.
    void inGame(bool value) override { inGame_ = value; }
    // Returns a reference to the field, which a later write replaces; copy the pointer to keep the
    // tournament beyond that.
    const std::shared_ptr<TournamentVO>& current_tournament() const override { return current_tournament_; }
    // Every write connects a tournament and announces "updated_tournament".
    void current_tournament(std::shared_ptr<TournamentVO> value) override;
    const std::string& facebook_id() const override { return facebook_id_; }
    void facebook_id(std::string value) override { facebook_id_ = std::move(value); }
    std::shared_ptr<IPlayerSettings> settings() const override { return settings_; }
    std::shared_ptr<IGame> game() const override { return game_; }
    std::shared_ptr<IGiftList> gifts() const override { return gifts_; }
    std::shared_ptr<IPlayerResources> resources() const override { return resources_; }
    const std::string& avatar() const override { return avatar_; }
    void avatar(std::string value) override { avatar_ = std::move(value); }
    std::int32_t tutorialStep() const override { return tutorialStep_; }
    void tutorialStep(std::int32_t value) override { tutorialStep_ = value; }
    std::int32_t viralBonusStep() const override { return viralBonusStep_; }
    void viralBonusStep(std::int32_t value) override { viralBonusStep_ = value; }
    double tournamentPlace() const override { return tournamentPlace_; }
    // Every write announces; a better place also lowers the tournament's best position.
    void tournamentPlace(double value) override;
    bool inChain() const override { return inChain_; }
    void inChain(bool value) override;

    std::int32_t facebookBonus() const { return facebookBonus_; }
    void facebookBonus(std::int32_t value) { facebookBonus_ = value; }

private:
    // The flag chooses between refreshing the held tournament (true) and building a new one
    // (false); the other keys are read the same way.
    void readRecord(const Json& record, bool update);
    void takeTournament(const Json& currentTournament);
    void refreshTournament(const Json& currentTournament);
    // Needs the deferred result stored and the balances read beforehand, as it subtracts from what
    // the resources hold at that moment.
    void holdBackWinnings();

    std::string facebook_id_;
    // With these two defaults, a record that names neither key describes a friend who plays, and
    // such a player keeps its own id when registered.
    bool isFriend_ = true;
    bool inGame_ = true;
    bool isOnline_ = false;
    bool inChain_ = false;
    std::int32_t tutorialStep_ = 0;
    std::int32_t viralBonusStep_ = 0;
    std::int32_t facebookBonus_ = 0;
    std::string avatar_;
    // Stays at -1 until a record or the setter gives a place.
    double tournamentPlace_ = -1;
    // IPlayer.h merely declares TournamentVO, which is enough for a shared pointer; code that
    // calls its methods needs the full header.
    std::shared_ptr<TournamentVO> current_tournament_;
    Json deferred_tournament_popup_;
    // Held by concrete type so that readRecord can parse into these objects, while the public
    // getters give out the interfaces.
    std::shared_ptr<PlayerSettingsVO> settings_ = std::make_shared<PlayerSettingsVO>();
    std::shared_ptr<GameVO> game_ = std::make_shared<GameVO>();
    std::shared_ptr<GiftListVO> gifts_ = std::make_shared<GiftListVO>();
    std::shared_ptr<ResourcesVO> resources_ = std::make_shared<ResourcesVO>();
};

}  // namespace zelvo
