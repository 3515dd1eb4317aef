#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "platform/core/EventDispatcher.h"
#include "platform/display/Point.h"
#include "platform/display/Sprite.h"
#include "utils/GameSprite.h"

namespace zelvo {

class Background;
class Barrel;
class BonusGame;
class BottomRightPanelController;
class ChakraPanelController;
class CLoginComponent;
class EnterFrameTimer;
class FacebookMainLogin;
class Footer;
class FreeSpinsCloudController;
class FriendsPopupController;
class GameModel;
class GameViews;
class LeaderBoardComponent;
class LikeProgressController;
class MainEffectController;
class MainInviteButton;
class MenuBottomLeftController;
class PopupWindowsController;
class RoundLoader;
class SalesController;
class SilverController;
class SoketConnect;
class StageFreandsController;
class TopButtonPanelController;
class TopRightPanelController;
class TournamentController;
class TournamentHeadComponent;
class TutorialController;
class UserProfileController;
class ZelvoStormCloudController;

// The game screen's facade and composition root. `preInit` builds what the login screen needs (the
// screen root, the game model, the background, a login component); `initClass` builds every panel in
// a fixed order, which is also their stacking order. Every other part of the game reaches the screen
// through `GameMain::main()`.
class GameMain : public GameSprite {
public:
    GameMain();
    ~GameMain() override;

    // The registered facade; before the first `preInit` (and while a rebuild is under way) a new,
    // empty facade each time, whose component getters give none.
    static std::shared_ptr<GameMain> main();

    // First build stage (the parent is the display root).
    void preInit(platform::display::DisplayObjectContainer* parent = nullptr);
    // Second build stage: every panel that is missing, in stacking order; with a display root
    // given, the facade stands in it.
    void initClass(platform::display::DisplayObjectContainer* parent = nullptr);
    // Rebuilds the whole screen: every panel, the background, the popup manager, the bonus-wheel layer
    // and both login components are new; the game model (back in "stop"), the silver service and the
    // live-channel holder survive. Every subscription of the old panels is released.
    void reinit();
    // Whether `initClass` has built the panels (until they are disposed).
    bool panelsBuilt() const { return panelsBuilt_; }
    // The relayout after a stage resize; nothing before `preInit`.
    void resizeContent();

    // The spin entry: `direction_of_rotation` -1 blue, +1 red; `useHotKey` 1 for keys and drags.
    virtual void startRotation(double direction_of_rotation, int useHotKey = 0, int startLine = 0);
    // False without a current player; false with the out-of-coins window opened when no free spin
    // is left and the silver is below the bet; true otherwise.
    bool checkAllowSpin();

    // Forwards to the game model and the panels.
    void burrelStoped();
    void reelIconPlaydSecondTime();
    void zelvoReelEnded();
    void closeZelvoReel();
    void endZelvoEffect();
    void stormStart();
    virtual void checkCloud();
    virtual void userUpdate();
    virtual void updateChackras();
    virtual void updateZelvoInChakrasPanel();
    std::optional<platform::display::Point> calculateUserPopupPoint(std::int32_t user_id);

    // The tournament skin on (a new round) and off (at once with `isRound` false; with true after the
    // round-ended popup, opened once the drums stand, has closed).
    virtual void SetTournamentSkin();
    virtual void DisableTournamentSkin(bool isRound = true);
    // The tournament skin for a new round of the current record (a re-join): a new head, a new
    // round watcher (the old one let go without disconnecting), a new leaderboard; the invite
    // button and the chakra panel stay hidden.
    virtual void UpdateTournamentSkin();
    bool tournamentSkinOn() const { return static_cast<bool>(tournamentController_); }

    // The social-network login from the game screen; the screen is rebuilt whatever its outcome.
    void ShowLoginWait();
    // Logs in again with the current token (after a long pause, or "Try again" on the error
    // window); the live channel is enabled again and the loading state cleared whatever the outcome.
    virtual void ReLogin();
    void HideLoginWait();

    // Opens the live channel (the holder opens it on its first creation only).
    void startSockets();
    // The live client lost its connection: nothing to do here.
    void disconnect() {}

    void ShowMainInviteButton();

    const std::shared_ptr<GameViews>& view() const { return view_; }
    const std::shared_ptr<GameModel>& model() const { return model_; }
    const std::shared_ptr<CLoginComponent>& loginComponent() const { return loginComponent_; }
    const std::shared_ptr<Barrel>& barrel() const { return barrel_; }
    const std::shared_ptr<Footer>& footer() const { return footer_; }
    const std::shared_ptr<ChakraPanelController>& chakraPanel() const { return chakraPanel_; }
    // The profile panel, or a new, unregistered and unbuilt one whose calls do nothing.
    std::shared_ptr<UserProfileController> userProfile() const;
    const std::shared_ptr<LikeProgressController>& likeShareProgressBar() const { return likeShareProgressBar_; }
    // A guest's social-network login button; none for a social-network player.
    const std::shared_ptr<FacebookMainLogin>& facebookMainLogin() const { return facebookMainLogin_; }
    const std::shared_ptr<MainInviteButton>& intiveFriendsMainButton() const { return inviteButton_; }
    const std::shared_ptr<FreeSpinsCloudController>& freeSpinsCloud() const { return freeSpinsCloud_; }
    const std::shared_ptr<ZelvoStormCloudController>& stormCloud() const { return stormCloud_; }
    const std::shared_ptr<TopButtonPanelController>& topButtonPanel() const { return topButtonPanel_; }
    const std::shared_ptr<TopRightPanelController>& topRightPanel() const { return topRightPanel_; }
    const std::shared_ptr<BottomRightPanelController>& bottomRightPanel() const { return bottomRightPanel_; }
    const std::shared_ptr<StageFreandsController>& stageFreands() const { return stageFreands_; }
    const std::shared_ptr<FriendsPopupController>& friendsPopup() const { return friendsPopup_; }
    const std::shared_ptr<TutorialController>& tutorialController() const { return tutorialController_; }
    const std::shared_ptr<MenuBottomLeftController>& menuBottomLeft() const { return menuBottomLeft_; }
    const std::shared_ptr<MainEffectController>& mainEffect() const { return mainEffect_; }
    const std::shared_ptr<SalesController>& sales() const { return sales_; }
    // Made on first use (its view then goes onto the screen root); none on an empty facade.
    std::shared_ptr<PopupWindowsController> popupWindows();
    std::shared_ptr<BonusGame> bonusGame();
    const std::shared_ptr<RoundLoader>& tournamentRoundLoader() const { return tournamentRoundLoader_; }
    const std::shared_ptr<SilverController>& silverController() const { return silverController_; }
    const std::shared_ptr<TournamentHeadComponent>& tournamentHead() const { return headBanner_; }
    const std::shared_ptr<LeaderBoardComponent>& leaderBoard() const { return leaderBoard_; }
    const std::shared_ptr<EnterFrameTimer>& frameTimer() const { return frameTimer_; }

    void dispose() override;

protected:
    // The panels a test may put in place before `initClass`, which keeps them.
    std::shared_ptr<Barrel> barrel_;
    std::shared_ptr<Footer> footer_;
    std::shared_ptr<ChakraPanelController> chakraPanel_;
    std::shared_ptr<UserProfileController> userProfile_;
    std::shared_ptr<FreeSpinsCloudController> freeSpinsCloud_;
    std::shared_ptr<ZelvoStormCloudController> stormCloud_;
    std::shared_ptr<TopButtonPanelController> topButtonPanel_;
    std::shared_ptr<BottomRightPanelController> bottomRightPanel_;
    std::shared_ptr<PopupWindowsController> popupWindows_;
    std::shared_ptr<BonusGame> bonusGame_;
    std::shared_ptr<EnterFrameTimer> frameTimer_;
    std::shared_ptr<FriendsPopupController> friendsPopup_;
    std::shared_ptr<StageFreandsController> stageFreands_;

private:
    void createMainObjects();
    // Asks the application object to apply the stage size now.
    void applyStageSize();
    void restoreNormalSkin();
    // A new tournament head for the current record and a new round watcher (the old one let go
    // without disconnecting its record).
    void buildHeadAndWatcher();
    void openEndedRound();
    void disposePanels();
    void fade(const std::shared_ptr<platform::display::DisplayObject>& object, double alpha, int frames,
              std::function<void()> done);

    std::shared_ptr<GameViews> view_;
    std::shared_ptr<GameModel> model_;
    std::shared_ptr<Background> background_;
    std::shared_ptr<CLoginComponent> firstLogin_;
    std::shared_ptr<CLoginComponent> loginComponent_;
    std::shared_ptr<LikeProgressController> likeShareProgressBar_;
    std::shared_ptr<FacebookMainLogin> facebookMainLogin_;
    bool panelsBuilt_ = false;
    std::shared_ptr<MainInviteButton> inviteButton_;
    std::shared_ptr<platform::display::Sprite> headContainer_;
    std::shared_ptr<TournamentHeadComponent> headBanner_;
    std::shared_ptr<TopRightPanelController> topRightPanel_;
    std::shared_ptr<SalesController> sales_;
    std::shared_ptr<TutorialController> tutorialController_;
    std::shared_ptr<MenuBottomLeftController> menuBottomLeft_;
    std::shared_ptr<MainEffectController> mainEffect_;
    std::shared_ptr<RoundLoader> tournamentRoundLoader_;
    std::shared_ptr<LeaderBoardComponent> leaderBoard_;
    std::shared_ptr<TournamentController> tournamentController_;
    std::shared_ptr<SilverController> silverController_;
    std::shared_ptr<SoketConnect> soketConnect_;
    // One-shot waits of the round's end: the drums' stop, then the round-ended popup's close.
    platform::core::ListenerId barrelStopped_ = 0;
    platform::core::ListenerId endedRoundClose_ = 0;
    std::weak_ptr<platform::core::EventDispatcher> endedRound_;
};

}  // namespace zelvo
