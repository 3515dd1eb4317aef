#pragma once

#include <memory>

namespace zelvo {

class Barrel;
class BottomRightPanelController;
class GameModel;
class PopupWindowsController;
class TopButtonPanelController;
class UserProfileController;

// The facade of the game screen, reached through `main()`. Here: what the answer handlers call on
// it (the live channel's opening and the screen refreshes after a login); the screen's layers and
// panels grow around it, and a panel that is not built yet is none.
class GameMain : public std::enable_shared_from_this<GameMain> {
public:
    GameMain() = default;
    virtual ~GameMain() = default;
    GameMain(const GameMain&) = delete;
    GameMain& operator=(const GameMain&) = delete;

    // The registered screen, or none before `preInit` (or once it is gone).
    static std::shared_ptr<GameMain> main();
    // Registers this screen as `main`.
    void preInit();
    // Second build stage: makes the game model, in its "stop" state.
    void initClass();

    // The game model once the screen is initialised, else none.
    const std::shared_ptr<GameModel>& model() const { return model_; }
    // The popup manager, made on first use.
    PopupWindowsController& popupWindows();

    // The spin entry: nothing without a current player; otherwise the game model starts a spin in
    // the direction (-1 blue, +1 red) from the start line. `useHotKey` 1 marks a key or a drag.
    virtual void startRotation(double direction_of_rotation, int useHotKey = 0, int startLine = 0);

    // Opens the live channel: constructs a `SoketConnect`, which makes the connection unless one
    // was made in this run already.
    void startSockets();

    // Show the current state: points, silver and free spins; the clouds; the chakras.
    virtual void userUpdate() {}
    virtual void checkCloud() {}
    virtual void updateChackras() {}
    virtual void updateZelvoInChakrasPanel() {}

    const std::shared_ptr<BottomRightPanelController>& bottomRightPanel() const { return bottomRightPanel_; }
    const std::shared_ptr<UserProfileController>& userProfile() const { return userProfile_; }
    const std::shared_ptr<Barrel>& barrel() const { return barrel_; }
    const std::shared_ptr<TopButtonPanelController>& topButtonPanel() const { return topButtonPanel_; }

protected:
    std::shared_ptr<BottomRightPanelController> bottomRightPanel_;
    std::shared_ptr<UserProfileController> userProfile_;
    std::shared_ptr<Barrel> barrel_;
    std::shared_ptr<TopButtonPanelController> topButtonPanel_;

private:
    std::shared_ptr<GameModel> model_;
    std::shared_ptr<PopupWindowsController> popupWindows_;
};

}  // namespace zelvo
