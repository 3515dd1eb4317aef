#pragma once

#include <memory>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Sprite.h"

namespace zelvo {

class Barrel;
class BonusGame;
class BottomRightPanelController;
class CLoginComponent;
class ChakraPanelController;
class EnterFrameTimer;
class Footer;
class FreeSpinsCloudController;
class GameModel;
class PopupWindowsController;
class TopButtonPanelController;
class UserProfileController;
class ZelvoStormCloudController;

// The facade of the game screen, reached through `main()`. Here: what the answer handlers and
// the slot machine call on it: the live channel's opening, the screen refreshes after a login,
// the spin entry and the forwards to the spin state machine. The screen's layers and panels grow
// around it; a panel that is not built yet is none (a test puts its own in place).
class GameMain : public std::enable_shared_from_this<GameMain> {
public:
    GameMain() = default;
    virtual ~GameMain();
    GameMain(const GameMain&) = delete;
    GameMain& operator=(const GameMain&) = delete;

    // The registered screen, or none before `preInit` (or once it is gone).
    static std::shared_ptr<GameMain> main();
    // First build stage: registers this screen as `main` and, given the display container to
    // build into, creates the login component there and lays the screen out.
    void preInit(platform::display::DisplayObjectContainer* parent = nullptr);
    // Second build stage: makes the game model (in its "stop" state) when it is missing and,
    // given the display container to build into, a screen root in it with the slot machine and
    // the panels a spin reaches, then the second login component, and lays the screen out.
    void initClass(platform::display::DisplayObjectContainer* parent = nullptr);

    // Creates a login component and puts its view on top of the screen.
    void createLoginComponent();
    // The login component made last.
    const std::shared_ptr<CLoginComponent>& loginComponent() const { return loginComponent_; }
    // Lays the screen out again at the design stage size.
    virtual void resizeContent() {}

    // Opens the live channel: constructs a `SoketConnect`, which makes the connection unless one
    // was made in this run already.
    void startSockets();

    // Show the current state: points, silver and free spins; the clouds; the chakras.
    virtual void userUpdate();
    virtual void checkCloud();
    virtual void updateChackras() {}
    virtual void updateZelvoInChakrasPanel() {}

    // The spin entry of the buttons, keys and drum drags: refused without a current player, and
    // without a free spin or the silver for the bet (the out-of-coins window opens instead).
    virtual void startRotation(double direction_of_rotation, int useHotKey = 0, int startLine = 0);
    bool checkAllowSpin();

    // Forwards to the spin state machine.
    void burrelStoped();
    void reelIconPlaydSecondTime();
    void zelvoReelEnded();
    // The bonus wheel has closed.
    void closeZelvoReel();
    void endZelvoEffect();
    void stormStart();
    // Logs in again: the start bonus is cleared. (The login component's re-login, which
    // refreshes the player, is not built yet.)
    virtual void ReLogin();

    // The screen root, once `initClass` has built it.
    const std::shared_ptr<platform::display::Sprite>& view() const { return view_; }
    // The game model once the screen is initialised, else none.
    const std::shared_ptr<GameModel>& model() const { return model_; }
    const std::shared_ptr<BottomRightPanelController>& bottomRightPanel() const { return bottomRightPanel_; }
    const std::shared_ptr<UserProfileController>& userProfile() const { return userProfile_; }
    const std::shared_ptr<Barrel>& barrel() const { return barrel_; }
    const std::shared_ptr<TopButtonPanelController>& topButtonPanel() const { return topButtonPanel_; }
    const std::shared_ptr<Footer>& footer() const { return footer_; }
    const std::shared_ptr<ChakraPanelController>& chakraPanel() const { return chakraPanel_; }
    const std::shared_ptr<FreeSpinsCloudController>& freeSpinsCloud() const { return freeSpinsCloud_; }
    const std::shared_ptr<ZelvoStormCloudController>& stormCloud() const { return stormCloud_; }
    // The popup manager, made on first use.
    PopupWindowsController& popupWindows();
    const std::shared_ptr<BonusGame>& bonusGame() const { return bonusGame_; }

protected:
    std::shared_ptr<platform::display::Sprite> view_;
    std::shared_ptr<BottomRightPanelController> bottomRightPanel_;
    std::shared_ptr<UserProfileController> userProfile_;
    std::shared_ptr<Barrel> barrel_;
    std::shared_ptr<TopButtonPanelController> topButtonPanel_;
    std::shared_ptr<Footer> footer_;
    std::shared_ptr<ChakraPanelController> chakraPanel_;
    std::shared_ptr<FreeSpinsCloudController> freeSpinsCloud_;
    std::shared_ptr<ZelvoStormCloudController> stormCloud_;
    std::shared_ptr<PopupWindowsController> popupWindows_;
    std::shared_ptr<BonusGame> bonusGame_;
    std::shared_ptr<EnterFrameTimer> frameTimer_;

private:
    std::shared_ptr<GameModel> model_;
    std::shared_ptr<CLoginComponent> loginComponent_;
    // The container the screen is built into (the display root).
    std::weak_ptr<platform::core::EventDispatcher> parent_;
};

}  // namespace zelvo
