/*
 * Keeps the root of the display tree in step with start-up. Being added to the stage publishes the
 * root through a shared pointer, hides it and starts the asset initialisation. A later start()
 * builds the game screen and puts the background behind it, and enable() finally reveals both.
 * Resizing and screenshots tolerate a game screen that has not been built yet.
 */
#include "ZelvoScene.h"

#include "core/assets/GameAssets.h"
#include "core/game/CommandsChainEnums.h"
#include "core/game/CommandsManager.h"
#include "core/game/welcome/WelcomeChain.h"
#include "gameViews/GameMain.h"
#include "gameViews/GameViews.h"
#include "gameViews/GameTextureBack.h"
#include "platform/controls/Theme.h"
#include "utils/bitmap/BitmapUtils.h"
#include "utils/globals/InterfaceVars.h"

namespace zelvo {

namespace {
// A non-owning pointer: null until a root reaches the stage, and null again once that root is
// destroyed.
ZelvoScene*& instance() {
    static ZelvoScene* one = nullptr;
    return one;
}
}  // namespace

ZelvoScene::ZelvoScene() {
    addEventListener(platform::display::DisplayObject::ADDED_TO_STAGE, [this] { onAddedToStage(); });
}

ZelvoScene::~ZelvoScene() {
    // Only the published root clears the pointer, so destroying another instance leaves the
    // current one reachable.
    if (instance() == this) instance() = nullptr;
}

ZelvoScene* ZelvoScene::sZelvoScene() { return instance(); }

void ZelvoScene::onAddedToStage() {
    // Being added to the stage again changes nothing; otherwise a root already enabled would be
    // hidden again.
    if (added_) return;
    added_ = true;
    instance() = this;
    touchable(false);
    visible(false);
    // A hosting web page would get "exportScreenshot" here; this build runs in none.
    GameAssets::getInstance().initialize();
}

void ZelvoScene::start(bool needAuth) {
    // Controls made from now on are styled by the controls' own (minimal) theme.
    platform::controls::Theme::current(std::make_shared<platform::controls::Theme>());
    if (!mGameMain_) {
        mGameMain_ = std::make_shared<GameMain>();
        mGameMain_->preInit(this);
        if (!needAuth) mGameMain_->initClass(this);
    }
    mBack_ = std::make_shared<GameTextureBack>();
    mBack_->initClass();
    addChildAt(mBack_, 0);
}

void ZelvoScene::startCommands() {
    auto& manager = CommandsManager::getInstance();
    manager.register_(std::make_shared<WelcomeChain>());
    manager.DispatchCommand(CommandsChainEnums::WELCOME);
    manager.DispatchCommand("CheckFBPageFan");
}

void ZelvoScene::resizeContent(double width, double height) {
    // Fractions are dropped, so a width of 1100.9 is stored as 1100.
    InterfaceVars::STAGE_WIDTH = static_cast<int>(width);
    InterfaceVars::STAGE_HEIGHT = static_cast<int>(height);
    if (mBack_) mBack_->resizeContent();
    if (mGameMain_) mGameMain_->resizeContent();
}

void ZelvoScene::enable() {
    touchable(true);
    visible(true);
}

platform::json::Json ZelvoScene::exportScreenshot() {
    return BitmapUtils::export3DScreenshot(mGameMain_ ? mGameMain_->view().get() : nullptr);
}

}  // namespace zelvo
