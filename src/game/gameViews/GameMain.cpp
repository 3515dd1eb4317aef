#include "gameViews/GameMain.h"

#include "Zelvo.h"
#include "gameViews/Bonus/BonusGame.h"
#include "gameViews/ChakraPanel/ChakraPanelController.h"
#include "gameViews/Clouds/FreeSpinsCloudController.h"
#include "gameViews/Clouds/ZelvoStormCloudController.h"
#include "gameViews/GameModel.h"
#include "gameViews/PopupWindows/PopupWindowsController.h"
#include "gameViews/barrel/Barrel.h"
#include "gameViews/footer/Footer.h"
#include "gameViews/login/CLoginComponent.h"
#include "gameViews/userProfileAndFunds/UserProfileController.h"
#include "storage/GameStorage.h"
#include "storage/player/IPlayer.h"
#include "storage/player/IPlayerResources.h"
#include "storage/player/IPlayerSettings.h"
#include "storage/player/PlayerStorage.h"
#include "utils/connections/SoketConnect.h"
#include "utils/controllers/EnterFrameTimer.h"
#include "utils/globals/BonusVO.h"
#include "utils/globals/MainServerVars.h"
#include "utils/globals/user/Player.h"

namespace zelvo {

namespace {
std::weak_ptr<GameMain>& registered() {
    static std::weak_ptr<GameMain> value;
    return value;
}
}  // namespace

GameMain::~GameMain() {
    if (view_) view_->removeFromParent(true);
}

std::shared_ptr<GameMain> GameMain::main() { return registered().lock(); }

void GameMain::preInit(platform::display::DisplayObjectContainer* parent) {
    registered() = weak_from_this();
    if (!parent) return;
    parent_ = parent->weak_from_this();
    createLoginComponent();
    if (auto* app = Zelvo::zelvo()) app->startResize();
}

void GameMain::createLoginComponent() {
    auto parent = std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(parent_.lock());
    loginComponent_ = std::make_shared<CLoginComponent>();
    if (view_) view_->addChild(loginComponent_->view());
    else if (parent) parent->addChild(loginComponent_->view());
}

void GameMain::initClass(platform::display::DisplayObjectContainer* parent) {
    if (!model_) {
        model_ = std::make_shared<GameModel>();
        model_->initClass();
    }
    if (!parent) return;
    parent_ = parent->weak_from_this();
    if (!view_) view_ = std::make_shared<platform::display::Sprite>();
    parent->addChild(view_);
    if (!barrel_) {
        barrel_ = view_->addChild(std::make_shared<Barrel>());
        barrel_->initClass();
    }
    if (!footer_) footer_ = std::make_shared<Footer>();
    if (!chakraPanel_) chakraPanel_ = std::make_shared<ChakraPanelController>();
    if (!userProfile_) userProfile_ = std::make_shared<UserProfileController>();
    if (!freeSpinsCloud_) {
        freeSpinsCloud_ = std::make_shared<FreeSpinsCloudController>();
        freeSpinsCloud_->initClass();
    }
    if (model_) model_->checkCloud();
    if (!stormCloud_) {
        stormCloud_ = std::make_shared<ZelvoStormCloudController>();
        stormCloud_->initClass();
    }
    if (!bonusGame_) {
        bonusGame_ = std::make_shared<BonusGame>();
        bonusGame_->initClass();
    }
    if (!frameTimer_) frameTimer_ = view_->addChild(std::make_shared<EnterFrameTimer>());
    createLoginComponent();
    if (auto* app = Zelvo::zelvo()) app->startResize();
}

PopupWindowsController& GameMain::popupWindows() {
    if (!popupWindows_) popupWindows_ = std::make_shared<PopupWindowsController>();
    return *popupWindows_;
}

void GameMain::startSockets() { SoketConnect{}; }

void GameMain::userUpdate() {
    if (model_) model_->userUpdate();
}

void GameMain::checkCloud() {
    if (model_) model_->checkCloud();
}

bool GameMain::checkAllowSpin() {
    const auto& player = GameStorage::getInstance().playerStorage()->current();
    if (!player) return false;
    const auto resources = player->resources();
    const auto settings = player->settings();
    const int silver = resources ? resources->silver() : 0;
    const int bet = settings ? settings->rate() : 0;
    if (MainServerVars::user().spins() == 0 && silver < bet) {
        popupWindows().createPopub(PopupWindowsController::RUN_OUT_OF_COINS);
        return false;
    }
    return true;
}

void GameMain::startRotation(double direction_of_rotation, int, int startLine) {
    if (!checkAllowSpin()) return;
    if (model_) model_->barrelStartRotation(direction_of_rotation, startLine);
}

void GameMain::burrelStoped() {
    if (model_) model_->burrelStoped();
}

void GameMain::reelIconPlaydSecondTime() {
    if (model_) model_->reelIconPlaydSecondTime();
}

void GameMain::zelvoReelEnded() {
    if (model_) model_->zelvoReelEnded();
}

void GameMain::closeZelvoReel() {
    if (bonusGame_) bonusGame_->dellZelvoReel();
    if (model_) model_->zelvoReelEnded();
}

void GameMain::endZelvoEffect() {
    if (model_) model_->endZelvoEffect();
}

void GameMain::stormStart() {
    if (model_) model_->stormStart();
}

void GameMain::ReLogin() { MainServerVars::start_bonus(nullptr); }

}  // namespace zelvo
