/*
 * Assembles the game screen and acts as the meeting point through which its panels and the game
 * model reach each other. preInit registers the screen and builds view, model, background and
 * login; initClass then adds the panels, and needs preInit to have run. Game events are mostly
 * passed on to the model, while the tournament methods switch the screen between its two looks.
 * reinit tears down panels and view and builds them again in the same object, keeping the model.
 * Panels can be absent at many points of this life, so most methods test for them.
 */
#include "gameViews/GameMain.h"

#include "Zelvo.h"
#include "ZelvoScene.h"

#include "gameViews/Bonus/BonusGame.h"
#include "gameViews/Bonus/BonusView.h"
#include "gameViews/BottomRightPanel/BottomRightPanelController.h"
#include "gameViews/BottomRightPanel/BottomRightPanelView.h"
#include "gameViews/ChakraPanel/ChakraPanelController.h"
#include "gameViews/Clouds/FreeSpinsCloudController.h"
#include "gameViews/Clouds/ZelvoStormCloudController.h"
#include "gameViews/GameModel.h"
#include "gameViews/GameViews.h"
#include "gameViews/PopupWindows/PopupWindowsController.h"
#include "gameViews/PopupWindows/PopupWindowsView.h"
#include "gameViews/PopupWindows/ProtoPopup/ProtoPopupController.h"
#include "gameViews/StageFriendList/FriendsPopUps/FriendsPopupController.h"
#include "gameViews/StageFriendList/StageFreandsController.h"
#include "gameViews/TopButtonPanel/TopButtonPanelController.h"
#include "gameViews/TopRightPanel/TopRightPanelController.h"
#include "gameViews/TopRightPanel/TopRightPanelView.h"
#include "gameViews/animationEffects/MainEffectController.h"
#include "gameViews/background/Background.h"
#include "gameViews/background/BackgroundView.h"
#include "gameViews/barrel/Barrel.h"
#include "gameViews/footer/Footer.h"
#include "gameViews/invite/MainInviteButton.h"
#include "gameViews/like/LikeProgressController.h"
#include "gameViews/login/CLoginComponent.h"
#include "gameViews/login/components/FacebookMainLogin.h"
#include "gameViews/login/VLoginComponent.h"
#include "gameViews/menu/bottom/left/MenuBottomLeftController.h"
#include "gameViews/menu/bottom/left/MenuBottomLeftView.h"
#include "gameViews/sales/SalesController.h"
#include "gameViews/sales/SalesView.h"
#include "gameViews/tournament/TournamentController.h"
#include "gameViews/tournament/head/TournamentHeadComponent.h"
#include "gameViews/tournament/leaderboard/LeaderBoardComponent.h"
#include "gameViews/tournament/loader/RoundLoader.h"
#include "gameViews/tournament/windows/CEndedRound.h"
#include "gameViews/tutorial/TutorialController.h"
#include "gameViews/userProfileAndFunds/UserProfileController.h"
#include "gameViews/userProfileAndFunds/UserProfileView.h"
#include "utils/globals/Scores.h"
#include "utils/globals/user/Player.h"
#include "platform/display/Director.h"
#include "platform/display/Tween.h"
#include "platform/json/Json.h"
#include "storage/GameStorage.h"
#include "storage/player/IPlayer.h"
#include "storage/player/IPlayerResources.h"
#include "storage/player/IPlayerSettings.h"
#include "storage/player/PlayerStorage.h"
#include "storage/tournament/TournamentVO.h"
#include "Zelvo.h"
#include "utils/EmbdedGraphick/EmbdedGraphic.h"
#include "utils/Facebook/FacebookConnect.h"
#include "utils/Facebook/events/MainSpinEvent.h"
#include "utils/EmbdedGraphick/EmbdedTexture.h"
#include "utils/EmbdedGraphick/MainTextureUI.h"
#include "utils/connections/SoketConnect.h"
#include "utils/connections/SoketIoClient.h"
#include "utils/controllers/EnterFrameTimer.h"
#include "utils/globals/MainServerVars.h"
#include "utils/globals/SilverController.h"
#include "utils/tournament/TournamentUtils.h"

namespace zelvo {

namespace json = platform::json;

namespace {
// The registry holds the screen weakly and so never keeps it alive; once the screen is gone,
// lock() gives null.
std::weak_ptr<GameMain>& registered() {
    static std::weak_ptr<GameMain> value;
    return value;
}

// The social network's access token of the application's social-network facade; empty for a
// guest, and while there is no application object.
std::string socialAccessToken() {
    const Zelvo* application = Zelvo::zelvo();
    const FacebookConnect* facebook = application ? application->facebook() : nullptr;
    return facebook ? facebook->access_token() : std::string{};
}

// The member is emptied before dispose runs, so code reached from that dispose sees the component
// as gone, while the local pointer keeps it alive until dispose returns.
template <class T>
void disposeAndForget(std::shared_ptr<T>& component) {
    if (!component) return;
    auto keep = std::move(component);
    component.reset();
    keep->dispose();
}

// The same order for display objects the screen holds directly, which leave through
// removeFromParent rather than through a dispose of their own.
template <class T>
void removeAndForget(std::shared_ptr<T>& object) {
    if (!object) return;
    auto keep = std::move(object);
    object.reset();
    keep->removeFromParent(true);
}
}  // namespace

GameMain::GameMain() : silverController_(std::make_shared<SilverController>()) {}

GameMain::~GameMain() = default;

// Never null: with no screen registered it returns a new bare one. That one is not registered, so
// the next call makes another, and with neither view nor model its forwarding methods do nothing.
std::shared_ptr<GameMain> GameMain::main() {
    if (auto screen = registered().lock()) return screen;
    return std::make_shared<GameMain>();
}

void GameMain::preInit(platform::display::DisplayObjectContainer* parent) {
    // Registration comes first so that code run while the view and the background are built can
    // already find this screen through main(). shared_from_this needs the screen to be owned by a
    // shared_ptr, so this cannot move into the constructor.
    registered() = std::static_pointer_cast<GameMain>(shared_from_this());
    // On the display root from the first stage on, so that a login screen shows.
    if (parent && !this->parent()) parent->addChild(std::static_pointer_cast<GameMain>(shared_from_this()));
    if (!view_) {
        view_ = std::make_shared<GameViews>();
        view_->initClass();
        addChild(view_);
    }
    if (!model_) model_ = std::make_shared<GameModel>();
    // A model that survives a rebuild starts the new screen in "stop" too.
    model_->initClass();
    background_ = std::make_shared<Background>();
    background_->initClass();
    view_->addBackground(background_->view());
    // createMainObjects later puts a new component in loginComponent_; firstLogin_ keeps hold of
    // this one so that disposePanels can still free it.
    firstLogin_ = std::make_shared<CLoginComponent>();
    loginComponent_ = firstLogin_;
    view_->addLoginComponent(loginComponent_->view());
    applyStageSize();
}

void GameMain::initClass(platform::display::DisplayObjectContainer* parent) {
    if (parent && !this->parent()) parent->addChild(std::static_pointer_cast<GameMain>(shared_from_this()));
    // Uses view_ and model_ without a null test, so preInit must have made them.
    createMainObjects();
    panelsBuilt_ = true;
    chakraPanel_->chackrasStartInformation();
    applyStageSize();
}

void GameMain::applyStageSize() {
    // The application object writes the stage size, re-tiles the background under the screen and
    // ends in resizeContent; a screen that is not the display root's own lays itself out alone.
    auto* app = Zelvo::zelvo();
    if (app && app->scene() && app->scene()->mGameMain().get() == this) app->startResize();
    else resizeContent();
}

// Builds the panels and hands each one's view to the screen's view. A panel tested for null is
// reused when present, and the others are always made anew. Barrel and footer are added themselves
// and before their initClass; most of the rest are controllers that are initialised first and then
// give their view.
void GameMain::createMainObjects() {
    // A panel already in place (a test's own) is kept and shown where the panel goes.
    if (!barrel_) {
        barrel_ = std::make_shared<Barrel>();
        view_->addBarrel(barrel_);
        barrel_->initClass();
    } else {
        view_->addBarrel(barrel_);
    }

    if (!footer_) {
        footer_ = std::make_shared<Footer>();
        view_->addFooter(footer_);
        footer_->initClass();
    } else {
        view_->addFooter(footer_);
    }

    if (!chakraPanel_) {
        chakraPanel_ = std::make_shared<ChakraPanelController>();
        chakraPanel_->initClass();
    }
    view_->addChakraPanel(chakraPanel_->view());

    if (!userProfile_) {
        userProfile_ = std::make_shared<UserProfileController>();
        userProfile_->initClass();
    }
    view_->addUserProfile(userProfile_->view());

    // A guest gets the login button and a signed-in player the like bar, so likeShareProgressBar_
    // stays null for guests and later code has to test it.
    if (socialAccessToken().empty()) {
        facebookMainLogin_ = std::make_shared<FacebookMainLogin>();
        view_->addFacebookLogin(facebookMainLogin_);
    } else {
        likeShareProgressBar_ = std::make_shared<LikeProgressController>();
        view_->addLikeShare(likeShareProgressBar_->view());
    }

    inviteButton_ = std::make_shared<MainInviteButton>();
    view_->addMainInviteButton(inviteButton_);

    // An empty holder that fixes the banner's place in the view; buildHeadAndWatcher puts the
    // banner into it when a tournament look is set.
    headContainer_ = std::make_shared<platform::display::Sprite>();
    view_->addTournamentHead(headContainer_);

    view_->addCloudSprite();
    if (!freeSpinsCloud_) {
        freeSpinsCloud_ = std::make_shared<FreeSpinsCloudController>();
        freeSpinsCloud_->initClass();
    }
    model_->checkCloud();
    if (!stormCloud_) {
        stormCloud_ = std::make_shared<ZelvoStormCloudController>();
        stormCloud_->initClass();
    }

    if (!topButtonPanel_) {
        topButtonPanel_ = std::make_shared<TopButtonPanelController>();
        topButtonPanel_->initClass();
    }
    view_->addTopButtonPanel(topButtonPanel_->view());

    topRightPanel_ = std::make_shared<TopRightPanelController>();
    topRightPanel_->initClass();
    view_->addTopRightPanel(topRightPanel_->view());

    if (!bottomRightPanel_) {
        bottomRightPanel_ = std::make_shared<BottomRightPanelController>();
        bottomRightPanel_->initClass();
    }
    view_->addButtomRightPanel(bottomRightPanel_->view());

    sales_ = std::make_shared<SalesController>();
    sales_->initClass();
    view_->addSalesLayer(sales_->view());

    if (!stageFreands_) stageFreands_ = std::make_shared<StageFreandsController>();
    stageFreands_->initClass();
    view_->addStageFreands(stageFreands_->view());

    if (!friendsPopup_) {
        friendsPopup_ = std::make_shared<FriendsPopupController>();
        friendsPopup_->initClass();
    }
    view_->addFreandPopups(friendsPopup_->view());

    tutorialController_ = std::make_shared<TutorialController>();
    view_->addTutorial(tutorialController_->view());

    menuBottomLeft_ = std::make_shared<MenuBottomLeftController>();
    view_->addMenuBottomLeft(menuBottomLeft_->view());

    mainEffect_ = std::make_shared<MainEffectController>();
    mainEffect_->initClass(*view_);

    // A popup manager made before the panels (a popup opened on the login screen) stays open
    // beneath them; the screen's own manager is this new one.
    popupWindows_ = std::make_shared<PopupWindowsController>();
    popupWindows_->initClass();
    view_->addPopupWindows(popupWindows_->view());

    if (!bonusGame_) {
        bonusGame_ = std::make_shared<BonusGame>();
        bonusGame_->initClass();
    }
    view_->addBonusGame(bonusGame_->view());

    tournamentRoundLoader_ = std::make_shared<RoundLoader>();
    tournamentRoundLoader_->init();
    view_->addTournamentRoundLoader(tournamentRoundLoader_->view());

    loginComponent_ = std::make_shared<CLoginComponent>();
    view_->addLoginComponent(loginComponent_->view());

    view_->addPreloaderConteiner();
    resizeContent();

    frameTimer_ = std::make_shared<EnterFrameTimer>();
    addChild(frameTimer_);

    MainServerVars::scores().updateFriendsPlaces();
}

// Also runs before the panels exist, when preInit sizes the login stage, so the bonus game and
// both popup managers are optional. The view is laid out first and they are repositioned after it.
void GameMain::resizeContent() {
    if (!view_) return;
    view_->resizeContent();
    if (bonusGame_) bonusGame_->reposition();
    if (popupWindows_) popupWindows_->reposition();
    if (friendsPopup_) friendsPopup_->reposition();
}

// Free spins are enough by themselves; without them the silver must cover the rate. With 0 spins,
// 40 silver and a rate of 50 the spin is refused and the coins popup opens, while 50 silver or a
// single free spin lets it through. Missing resources count as 0 silver and missing settings as a
// rate of 0. Without a current player the refusal is silent.
bool GameMain::checkAllowSpin() {
    const auto& player = GameStorage::getInstance().playerStorage()->current();
    if (!player) return false;
    const auto resources = player->resources();
    const auto settings = player->settings();
    const std::int32_t silver = resources ? resources->silver() : 0;
    const std::int32_t rate = settings ? settings->rate() : 0;
    if (MainServerVars::user().spins() <= 0 && silver < rate) {
        if (auto popups = popupWindows()) popups->createPopub(PopupWindowsController::RUN_OUT_OF_COINS);
        return false;
    }
    return true;
}

void GameMain::startRotation(double direction_of_rotation, int useHotKey, int startLine) {
    // A refused spin must stop here, before it is reported, moves the tutorial on or starts the
    // barrel.
    if (!checkAllowSpin()) return;
    MainSpinEvent event;
    // Exactly -1 is reported as BLUE and every other direction as RED.
    event.setUseHotKey(useHotKey).setAction(direction_of_rotation == -1 ? MainSpinEvent::BLUE : MainSpinEvent::RED);
    event.exec(true);
    if (tutorialController_) tutorialController_->forceFinishTutorialStep(0);
    if (model_) model_->barrelStartRotation(direction_of_rotation, startLine);
}

void GameMain::burrelStoped() {
    // This and the forwarders below test the model because main() may have handed out a bare
    // screen.
    if (model_) model_->burrelStoped();
}
void GameMain::reelIconPlaydSecondTime() {
    if (model_) model_->reelIconPlaydSecondTime();
}
void GameMain::zelvoReelEnded() {
    if (model_) model_->zelvoReelEnded();
}
void GameMain::closeZelvoReel() {
    // The wheel is taken away first, and then the model is told the same thing as when the wheel
    // ends by itself.
    if (auto wheel = bonusGame()) wheel->dellZelvoReel();
    if (model_) model_->zelvoReelEnded();
}
void GameMain::endZelvoEffect() {
    if (model_) model_->endZelvoEffect();
}
void GameMain::stormStart() {
    if (model_) model_->stormStart();
}
void GameMain::checkCloud() {
    if (model_) model_->checkCloud();
}
void GameMain::userUpdate() {
    if (model_) model_->userUpdate();
}
void GameMain::updateChackras() {
    if (userProfile_) userProfile_->updateChackras();
    if (chakraPanel_) chakraPanel_->updateFromServer();
}
void GameMain::updateZelvoInChakrasPanel() {
    if (chakraPanel_) chakraPanel_->updateZelvoFromServer();
}
std::optional<platform::display::Point> GameMain::calculateUserPopupPoint(std::int32_t user_id) {
    // No friends strip means no place to point at, which the caller sees as an empty optional.
    if (!stageFreands_) return std::nullopt;
    return stageFreands_->calculateUserPopupPoint(user_id);
}

// Without a profile panel the caller gets a throwaway controller, so the result is never null, but
// it is not stored and what is done to it does not reach the screen. popupWindows() and
// bonusGame() differ: they keep what they make.
std::shared_ptr<UserProfileController> GameMain::userProfile() const {
    if (userProfile_) return userProfile_;
    return std::make_shared<UserProfileController>();
}

std::shared_ptr<PopupWindowsController> GameMain::popupWindows() {
    // Made on first use, so that a popup can open on the login stage before the panels are built.
    // Without a view there is nowhere to put it and the result is null, which callers must test.
    if (!popupWindows_ && view_) {
        popupWindows_ = std::make_shared<PopupWindowsController>();
        popupWindows_->initClass();
        view_->addPopupWindows(popupWindows_->view());
    }
    return popupWindows_;
}

std::shared_ptr<BonusGame> GameMain::bonusGame() {
    // Also made on demand. createMainObjects keeps a bonus game made this way, whereas it replaces
    // an early popup manager.
    if (!bonusGame_ && view_) {
        bonusGame_ = std::make_shared<BonusGame>();
        bonusGame_->initClass();
        view_->addBonusGame(bonusGame_->view());
    }
    return bonusGame_;
}

void GameMain::fade(const std::shared_ptr<platform::display::DisplayObject>& object, double alpha, int frames,
                    std::function<void()> done) {
    auto* director = platform::display::Director::current();
    // With no director there is no juggler to run a tween, so the object jumps to its final alpha
    // and done runs before this method returns. Callers must therefore be ready for an immediate
    // callback.
    if (!director) {
        object->alpha(alpha);
        if (done) done();
        return;
    }
    auto tween = std::make_shared<platform::display::Tween>(object, frames);
    // The length given to the tween counts frames, not seconds.
    tween->inFrames(true).fadeTo(alpha);
    if (done) tween->onComplete(std::move(done));
    director->juggler().add(tween);
}

// Replaces the banner and the tournament controller together, so that both are fresh for the
// tournament that is current now. The banner is given its tournament before init.
void GameMain::buildHeadAndWatcher() {
    if (headBanner_) {
        auto old = std::move(headBanner_);
        headBanner_.reset();
        old->dispose();
    }
    headBanner_ = std::make_shared<TournamentHeadComponent>();
    headBanner_->tournament = TournamentUtils::getInstance().CurrentTournament();
    headBanner_->init();
    headBanner_->view()->visible(true);
    if (headContainer_) headContainer_->addChild(headBanner_->view());

    if (tournamentController_) tournamentController_->dispose(false);
    tournamentController_ = std::make_shared<TournamentController>();
    tournamentController_->init();
}

// Switches to the tournament look: banner in, chakra panel, like bar and invite button out.
// restoreNormalSkin is the way back. A leader board already in place is kept, unlike in
// UpdateTournamentSkin.
void GameMain::SetTournamentSkin() {
    if (!view_) return;
    buildHeadAndWatcher();

    if (chakraPanel_) chakraPanel_->view()->visible(false);
    if (likeShareProgressBar_ && likeShareProgressBar_->view()) likeShareProgressBar_->view()->visible(false);
    if (inviteButton_) inviteButton_->visible(false);
    if (model_) model_->checkCloud();
    // While the tournament picture is not available the present background stays.
    if (auto texture = MainTextureUI::textureByName(MainTextureUI::TOURNAMENT_BG_MAIN))
        view_->getBackground()->newBackground(texture);
    if (!leaderBoard_) {
        leaderBoard_ = std::make_shared<LeaderBoardComponent>();
        leaderBoard_->init();
        view_->addLeaderBoardComponent(leaderBoard_->view());
    }
}

// Refreshes a look that is already set: the leader board is rebuilt, not kept, and the background
// and the clouds are left as they are.
void GameMain::UpdateTournamentSkin() {
    if (!view_) return;
    buildHeadAndWatcher();

    if (leaderBoard_) {
        // The board's view leaves the screen before the component that owns it is disposed.
        view_->removeLeaderBoardComponent();
        disposeAndForget(leaderBoard_);
    }
    leaderBoard_ = std::make_shared<LeaderBoardComponent>();
    leaderBoard_->init();
    view_->addLeaderBoardComponent(leaderBoard_->view());

    if (inviteButton_) inviteButton_->visible(false);
    if (chakraPanel_) chakraPanel_->view()->visible(false);
}

// With isRound false the normal look returns at once. With isRound true the ended-round popup
// comes first and the look returns when it closes; if the barrel is locked, the popup itself waits
// for the barrel to stop.
void GameMain::DisableTournamentSkin(bool isRound) {
    if (!isRound) {
        restoreNormalSkin();
        return;
    }
    if (!model_ || !model_->isBarrelLocked()) {
        openEndedRound();
        return;
    }
    // A wait is already pending; a second listener would open the popup twice and the id of the
    // first would be lost.
    if (barrelStopped_) return;
    std::weak_ptr<GameMain> weak = std::static_pointer_cast<GameMain>(shared_from_this());
    barrelStopped_ = model_->addEventListener(GameModel::BARREL_STOPPED, [weak] {
        auto self = weak.lock();
        if (!self) return;
        // The listener serves once. Its id is cleared before the popup opens, so a later round can
        // wait again.
        self->model_->removeEventListener(self->barrelStopped_);
        self->barrelStopped_ = 0;
        self->openEndedRound();
    });
}

// Gathers the round's figures for the popup. Without a player or a tournament the data is an empty
// object and the popup is still asked for.
void GameMain::openEndedRound() {
    const auto& player = GameStorage::getInstance().playerStorage()->current();
    const auto tournament = player ? player->current_tournament() : nullptr;
    json::Json data = json::Json::object();
    if (tournament) {
        data["position"] = tournament->current_position();
        data["best_position"] = tournament->best_position();
        // A round count of 1 gives false, 2 or more gives true.
        data["isSecondRound"] = tournament->current_round_count() > 1;
        data["start_round_best_position"] = tournament->start_round_best_position();
        data["participation_fee"] = json::readNumber(tournament->store_package(), "price", 0);
        data["round_time"] = tournament->round_time();
        data["time_left"] = tournament->time_left();
        data["end_at"] = tournament->end_at();
        data["zelvo"] = tournament->second_count_zelvo();
    }
    auto popups = popupWindows();
    if (!popups) return;
    auto popup = popups->createPopub(PopupKind::of<CEndedRound>(), data);
    if (!popup) return;
    // Should an earlier ended-round popup still be alive, its listener is dropped, so that closing
    // the older popup does not bring the normal look back under the newer one.
    if (auto previous = endedRound_.lock(); previous && endedRoundClose_) previous->removeEventListener(endedRoundClose_);
    std::weak_ptr<GameMain> weak = std::static_pointer_cast<GameMain>(shared_from_this());
    // endedRound_ is weak, so the screen does not keep a closed popup alive.
    endedRound_ = popup;
    endedRoundClose_ = popup->addEventListener(ProtoPopupController::CLOSE, [weak] {
        auto self = weak.lock();
        if (!self) return;
        if (auto round = self->endedRound_.lock()) round->removeEventListener(self->endedRoundClose_);
        self->endedRoundClose_ = 0;
        self->endedRound_.reset();
        self->restoreNormalSkin();
    });
}

// Undoes the tournament look. It is reached directly or from the popup's close, and works with
// whichever parts are present.
void GameMain::restoreNormalSkin() {
    if (view_ && view_->getBackground())
        view_->getBackground()->newBackground(EmbdedTexture::imgTextureFromName(EmbdedGraphic::MAIN_BACK));
    disposeAndForget(tournamentController_);
    if (headBanner_) {
        // The banner leaves the member at once, so a new one can be built while this one fades.
        // The callback's copy keeps it alive for the 10 frames and disposes it at the end.
        auto banner = std::move(headBanner_);
        headBanner_.reset();
        fade(banner->view(), 0, 10, [banner] {
            banner->view()->visible(false);
            banner->dispose();
        });
    }
    if (chakraPanel_) {
        chakraPanel_->view()->visible(true);
        chakraPanel_->view()->alpha(1);
    }
    if (leaderBoard_) {
        if (view_) view_->removeLeaderBoardComponent();
        disposeAndForget(leaderBoard_);
    }
    if (likeShareProgressBar_ && likeShareProgressBar_->view()) {
        const auto& bar = likeShareProgressBar_->view();
        // Alpha goes to 0 before the bar becomes visible, so it does not flash at full strength
        // ahead of the fade.
        bar->alpha(0);
        bar->visible(true);
        fade(bar, 1, 10, nullptr);
    }
    // A button whose alpha is not exactly 1, such as one still fading in, keeps its present
    // visibility.
    if (inviteButton_ && inviteButton_->alpha() == 1) inviteButton_->visible(true);
    if (model_) model_->checkCloud();
}

void GameMain::ShowLoginWait() {
    if (!loginComponent_) return;
    // If the login answers at once, reinit empties loginComponent_ during the call; this copy
    // keeps the component alive until the call returns.
    auto login = loginComponent_;
    login->ShowLoadingState();
    std::weak_ptr<GameMain> weak = std::static_pointer_cast<GameMain>(shared_from_this());
    login->FacebookLogin([weak](bool /*isError*/) {
        // The screen is rebuilt whatever the error flag says, because the panels depend on who is
        // signed in, as the choice between login button and like bar shows.
        if (auto self = weak.lock()) self->reinit();
    });
}

// Signs in again without rebuilding: the start bonus is cleared beforehand, and the answer merely
// switches the socket client on and removes the waiting state.
void GameMain::ReLogin() {
    MainServerVars::start_bonus(nullptr);
    if (!loginComponent_) return;
    auto login = loginComponent_;
    login->ShowLoadingState();
    std::weak_ptr<GameMain> weak = std::static_pointer_cast<GameMain>(shared_from_this());
    login->ReLogin(
        [weak](bool /*isError*/) {
            // Stands outside the test of the screen, so the sockets are enabled even if the screen
            // has gone in the meantime.
            SoketIoClient::isEnable(true);
            if (auto self = weak.lock()) self->HideLoginWait();
        },
        true);
}

void GameMain::HideLoginWait() {
    if (loginComponent_) loginComponent_->view()->clearState();
}

void GameMain::startSockets() {
    // Repeated calls keep the one connection. disposePanels does not touch it, so it survives a
    // reinit.
    if (!soketConnect_) soketConnect_ = std::make_shared<SoketConnect>();
}

void GameMain::ShowMainInviteButton() {
    if (!inviteButton_) return;
    inviteButton_->alpha(0);
    inviteButton_->visible(true);
    fade(inviteButton_, 1, 25, nullptr);
}

// Frees what preInit and initClass built, apart from the view and the model. Empty members are
// skipped, so it also works when the panels were never made.
void GameMain::disposePanels() {
    panelsBuilt_ = false;
    // The model outlives the panels in a reinit; a listener left on it would open the ended-round
    // popup on the rebuilt screen when the barrel stops.
    if (barrelStopped_ && model_) model_->removeEventListener(barrelStopped_);
    barrelStopped_ = 0;
    // Removed before the popups are disposed, so that a close sent on their way out cannot run
    // restoreNormalSkin in the middle of the teardown.
    if (auto round = endedRound_.lock(); round && endedRoundClose_) round->removeEventListener(endedRoundClose_);
    endedRoundClose_ = 0;
    endedRound_.reset();
    // The popups first: their close handlers may still reach the panels.
    disposeAndForget(popupWindows_);
    disposeAndForget(tournamentController_);
    disposeAndForget(headBanner_);
    disposeAndForget(leaderBoard_);
    removeAndForget(barrel_);
    disposeAndForget(footer_);
    disposeAndForget(chakraPanel_);
    disposeAndForget(userProfile_);
    disposeAndForget(likeShareProgressBar_);
    removeAndForget(facebookMainLogin_);
    removeAndForget(inviteButton_);
    removeAndForget(headContainer_);
    disposeAndForget(freeSpinsCloud_);
    disposeAndForget(stormCloud_);
    disposeAndForget(topButtonPanel_);
    disposeAndForget(topRightPanel_);
    disposeAndForget(bottomRightPanel_);
    disposeAndForget(sales_);
    disposeAndForget(stageFreands_);
    disposeAndForget(friendsPopup_);
    disposeAndForget(tutorialController_);
    disposeAndForget(menuBottomLeft_);
    disposeAndForget(mainEffect_);
    disposeAndForget(bonusGame_);
    disposeAndForget(tournamentRoundLoader_);
    disposeAndForget(firstLogin_);
    disposeAndForget(loginComponent_);
    disposeAndForget(background_);
}

// Rebuilds the screen in place. Panels go before the view that holds them, and preInit then finds
// view_ empty and makes a new one, while model_ is kept and started again. self keeps the screen
// alive throughout, even if the teardown drops the last outside owner.
void GameMain::reinit() {
    auto self = std::static_pointer_cast<GameMain>(shared_from_this());
    disposePanels();
    if (view_) {
        auto root = std::move(view_);
        // view_ is emptied before the old root is removed, so resizeContent and the makers on
        // demand find no view if they are called during the removal.
        view_.reset();
        root->removeFromParent(true);
    }
    registered().reset();
    preInit();
    initClass();
}

void GameMain::dispose() {
    disposePanels();
    if (view_) {
        view_->removeFromParent(true);
        view_.reset();
    }
    // Cleared only when it names this screen, since another one may have registered itself in the
    // meantime and must stay reachable through main().
    if (registered().lock().get() == this) registered().reset();
    GameSprite::dispose();
}

}  // namespace zelvo
