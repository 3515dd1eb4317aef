#pragma once

#include <memory>

#include "platform/display/Sprite.h"
#include "platform/json/Json.h"

namespace zelvo {

class GameMain;
class GameTextureBack;

// The root of the GPU display tree. Once on the stage it starts the atlas loading; at the end of
// the login step it creates the game screen `GameMain` and the tiled background; it starts the
// welcome chain, passes the design stage size on, and stays hidden and untouchable until start-up
// has played out.
class ZelvoScene : public platform::display::Sprite {
public:
    ZelvoScene();
    ~ZelvoScene() override;

    // The root, once it is on the stage.
    static ZelvoScene* sZelvoScene();

    // Creates the game screen and the background; needAuth true keeps the game screen to its first
    // building stage (`preInit`).
    void start(bool needAuth = false);
    // Registers a new welcome chain (replacing an earlier one), dispatches it, then dispatches
    // "CheckFBPageFan" (which only a social-network player's screen registers).
    void startCommands();
    // The new design stage size.
    void resizeContent(double width, double height);
    // Visible and touchable.
    void enable();
    // The blurred screenshot of the game screen: {"data": PNG in Base64, "width", "height"}.
    platform::json::Json exportScreenshot();

    const std::shared_ptr<GameMain>& mGameMain() const { return mGameMain_; }
    const std::shared_ptr<GameTextureBack>& mBack() const { return mBack_; }

private:
    void onAddedToStage();

    std::shared_ptr<GameMain> mGameMain_;
    std::shared_ptr<GameTextureBack> mBack_;
    bool added_ = false;
};

}  // namespace zelvo
