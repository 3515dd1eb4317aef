/*
 * Runs one spin from start to finish as a small state machine: stopped, drums moving, win being
 * presented, stopped again. Starting a spin pays for it, sends the server request and sets the
 * drums turning; the reply only leaves a mark, which is read when the drums stand. The end calls
 * of the win presentation then meet conditions on a shared gate, and once it opens the chakra
 * panel updates and the spin is closed. Most of these calls check the state first, so one that
 * comes at the wrong stage is ignored. Panels are looked up through the screen facade at each use,
 * and a missing one is skipped or its step counted as done.
 */
#include "gameViews/GameModel.h"

#include <cstdint>

#include "core/server/IServerRequest.h"
#include "core/server/PresetEnums.h"
#include "core/server/ServerFactory.h"
#include "gameViews/Bonus/BonusGame.h"
#include "gameViews/ChakraPanel/ChakraPanelController.h"
#include "gameViews/Clouds/FreeSpinsCloudController.h"
#include "gameViews/Clouds/ZelvoStormCloudController.h"
#include "gameViews/GameMain.h"
#include "gameViews/PopupWindows/PopupWindowsController.h"
#include "gameViews/PopupWindows/ProtoPopup/ProtoPopupController.h"
#include "gameViews/barrel/Barrel.h"
#include "gameViews/footer/Footer.h"
#include "gameViews/userProfileAndFunds/UserProfileController.h"
#include "storage/GameStorage.h"
#include "storage/chain/ChainStorage.h"
#include "storage/chain/IChain.h"
#include "storage/player/IPlayer.h"
#include "storage/player/IPlayerResources.h"
#include "storage/player/IPlayerSettings.h"
#include "storage/player/PlayerStorage.h"
#include "storage/tournament/TournamentVO.h"
#include "utils/connections/Log.h"
#include "utils/globals/MainServerVars.h"
#include "utils/globals/ZelvoReel.h"
#include "utils/globals/user/Player.h"
#include "utils/queue/TaskEnums.h"
#include "utils/queue/TaskQueue.h"
#include "utils/tournament/TournamentUtils.h"
#include "utils/WeakSelf.h"

namespace zelvo {

namespace {

std::shared_ptr<GameMain> screen() { return GameMain::main(); }

// Runs `f` on the footer, or drops the call when the screen has none, so spin logic also works
// before the panels are built.
template <class F>
void withFooter(F f) {
    if (auto main = screen())
        if (auto footer = main->footer()) f(*footer);
}

template <class F>
void withProfile(F f) {
    if (auto main = screen())
        if (auto profile = main->userProfile()) f(*profile);
}

std::shared_ptr<IPlayer> currentPlayer() { return GameStorage::getInstance().playerStorage()->current(); }

}  // namespace

GameModel::GameModel() = default;

GameModel::~GameModel() = default;

// Back to rest with no spin pending. `spin_` is left as it is: a late reply to the old request is
// refused because the state is no longer `STATE_BARREL_MOVE`.
void GameModel::initClass() {
    gameState_ = STATE_STOP;
    _existsServerResponse = 0;
    clearSpinFlags();
    zelvoReelOpened_ = false;
    _zelvoReelTm.cancel();
}

// Ignored unless the previous spin has fully ended. The state, the spin number and the cleared
// reply mark must be in place before the request goes out, since its callbacks compare against
// them and a failure can be reported before `sendSpinRequest` returns.
void GameModel::barrelStartRotation(double direction, int startLine) {
    if (gameState_ != STATE_STOP) return;
    // Zero counts as positive: -0.5 gives -1, while 0 and 2 give 1.
    const int dir = direction < 0 ? -1 : 1;
    ++spin_;
    _existsServerResponse = 0;
    gameState_ = STATE_BARREL_MOVE;
    clearSpinFlags();
    zelvoReelOpened_ = false;
    _zelvoReelTm.cancel();
    updateZelvo();

    Player& user = MainServerVars::user();
    // A free spin is used up before silver is touched. With 3 free spins left the count drops to 2
    // and silver stays; with none left, silver 100 at a rate of 30 becomes 70.
    if (user.spins() <= 0) {
        if (auto player = currentPlayer()) {
            const auto resources = player->resources();
            const auto settings = player->settings();
            // Balances are 32-bit and wrap like every server integer, never overflow.
            if (resources && settings)
                resources->silver(static_cast<std::int32_t>(static_cast<std::uint32_t>(resources->silver()) -
                                                            static_cast<std::uint32_t>(settings->rate())));
        }
        updateSilver();
    } else {
        user.spins(user.spins() - 1);
        withFooter([](Footer& footer) { footer.updateSpinsInButtons(); });
    }
    // Must follow the payment, because the cloud depends on the remaining count: using the last
    // free spin (1 to 0) removes it here.
    checkCloud();
    sendSpinRequest(dir);

    withFooter([dir](Footer& footer) { footer.startRotation(dir); });
    if (auto main = screen())
        if (auto barrel = main->barrel()) barrel->startRotation(dir, startLine);
}

void GameModel::sendSpinRequest(int direction) {
    // The callbacks hold the model weakly and remember their spin number, so a request neither
    // keeps the model alive nor marks a later spin with its result.
    std::weak_ptr<GameModel> weak = weakSelf(*this);
    const std::uint64_t spin = spin_;
    auto request = ServerFactory::getInstance().createByPreset(PresetEnums::SPIN_SLOT);
    if (!request) {
        spinFailed(Json{{"error", "request"}, {"message", "the spin request could not be made"}});
        return;
    }
    if (auto tournament = TournamentUtils::getInstance().CurrentTournament())
        request->addParam("tournament_id", tournament->id());
    // The server gets 0 for direction -1 and 1 for direction 1. Likewise `chain_user_id` is 0 when
    // there is no chain or it has no opponent.
    request->addParam("direction", direction < 0 ? 0 : 1);
    const auto chain = GameStorage::getInstance().chainStorage()->getChainWithOpponent();
    const auto opponent = chain ? chain->opponent() : nullptr;
    request->addParam("chain_user_id", opponent ? opponent->id() : 0);
    request->setOnSuccess([weak, spin](const ResponseEnvelope&) {
        auto self = weak.lock();
        if (self && self->spin_ == spin && self->gameState_ == STATE_BARREL_MOVE) self->_existsServerResponse = 1;
    });
    request->setOnFail([weak, spin](const Json& failure) {
        auto self = weak.lock();
        if (self && self->spin_ == spin && self->gameState_ == STATE_BARREL_MOVE) self->spinFailed(failure);
    });
    request->start();
}

// Marks the spin as failed but leaves the state alone: the drums keep turning, and `burrelStoped`
// ends the spin when they stand.
void GameModel::spinFailed(const Json& failure) {
    _existsServerResponse = -1;
    Log::sendLogToServer(Log::CATEGORY_SERVER_RESPONSE, Json{{"message", "SpinError"}, {"response", failure}},
                         Log::TYPE_RESPONSE, 5);
    if (auto main = screen())
        if (auto popups = main->popupWindows()) popups->createPopub(PopupWindowsController::ERROR_POPUP, Json{{"message", SPIN_ERROR_MESSAGE}});
}

void GameModel::burrelStoped() {
    if (gameState_ != STATE_BARREL_MOVE) return;
    // Set before anything else, since the calls below that finish the presentation return at once
    // in any other state.
    gameState_ = STATE_PLAY_WIN;
    if (_existsServerResponse == -1) {
        // The request failed: the drums stand on the window stored before it and nothing of the
        // spin is presented: no chakra check, no queued end-of-spin task, no send-silver window
        // (what was queued waits for the next spin that ends well). The spin ends so that the
        // next one can be asked for.
        allowNewSpin();
        return;
    }
    // A balancing bonus takes the place of the usual win presentation: the storm is switched off
    // first so that `checkCloud` sees it gone. Without a popup manager the bonus counts as closed
    // at once, so the spin cannot hang.
    if (MainServerVars::bankrupt_bonus() != 0 || MainServerVars::balance_bonus() != 0) {
        MainServerVars::storm(false);
        checkCloud();
        auto main = screen();
        if (auto popups = main ? main->popupWindows() : nullptr) popups->createPopub(PopupWindowsController::BALANCING_BONUS);
        else bankruptBonusClose();
        return;
    }
    checkCloud();
    auto main = screen();
    auto barrel = main ? main->barrel() : nullptr;
    if (barrel) barrel->burrelStoped();
    else bankruptBonusClose();
}

// Every end call of the presentation comes through here, and the gate decides whether enough of
// them have arrived. Without a chakra panel the spin moves straight on to its end.
void GameModel::updateChakraPanel() {
    if (gameState_ != STATE_PLAY_WIN || !gate_.tryOpen()) return;
    auto main = screen();
    auto panel = main ? main->chakraPanel() : nullptr;
    if (panel) panel->updateChackrasBeforeNewSpin();
    else endChakraPanelUpdate();
}

void GameModel::endFirstAnimationIconWin() {
    if (gameState_ != STATE_PLAY_WIN) return;
    gate_.mFirstAnimationWinEnded = true;
    updateChakraPanel();
}

void GameModel::endZelvoEffect() {
    if (gameState_ != STATE_PLAY_WIN) return;
    gate_.mZelvoEffectEnded = true;
    // The storm ends before the gate is tried, because opening it may finish the whole spin within
    // this call.
    if (MainServerVars::storm()) stormEnd();
    updateChakraPanel();
}

void GameModel::zelvoReelEnded() {
    if (gameState_ != STATE_PLAY_WIN) return;
    zelvoReelOpened_ = false;
    gate_.mZelvoReelEnded = true;
    updateChakraPanel();
}

void GameModel::reelIconPlaydSecondTime() {
    if (gameState_ != STATE_PLAY_WIN) return;
    // Kept outside the gate's own conditions: `allowNewSpin` reads it to decide whether the reel's
    // sum is added to the win.
    mReelPlaydSecondTime_ = true;
    updateChakraPanel();
}

// Meets all gate conditions at once, for spins where no separate animations will report their end.
void GameModel::bankruptBonusClose() {
    if (gameState_ != STATE_PLAY_WIN) return;
    gate_.meetAll();
    updateChakraPanel();
}

void GameModel::zelvoReelTimer() {
    std::weak_ptr<GameModel> weak = weakSelf(*this);
    _zelvoReelTm = platform::core::TimeoutHandle(ZELVO_REEL_DELAY_MS, [weak] {
        auto self = weak.lock();
        // The flag keeps the reel from being opened again while it is already open. Without a
        // bonus game the reel is reported as ended, so its condition is still met.
        if (!self || self->zelvoReelOpened_) return;
        self->zelvoReelOpened_ = true;
        auto main = screen();
        auto bonus = main ? main->bonusGame() : nullptr;
        if (bonus) bonus->createZelvoReel();
        else self->zelvoReelEnded();
    });
}

void GameModel::endChakraPanelUpdate() {
    if (gameState_ != STATE_PLAY_WIN) return;
    auto main = screen();
    auto popups = main ? main->popupWindows() : nullptr;
    auto newChakra = popups ? popups->checkExist(PopupWindowsController::NEW_CHAKRA) : nullptr;
    if (newChakra) {
        // The listener's id is known only after `addEventListener` returns, so the handler shares
        // a holder that is filled afterwards, and uses it to remove itself on the first close. The
        // window is held weakly, since a strong pointer in its own listener would keep it alive.
        auto id = std::make_shared<platform::core::ListenerId>(0);
        std::weak_ptr<ProtoPopupController> window = newChakra;
        *id = newChakra->addEventListener(ProtoPopupController::CLOSE, [id, window] {
            if (auto w = window.lock()) w->removeEventListener(ProtoPopupController::CLOSE, *id);
            GameModel::runEndOfSpinTasks();
        });
    } else {
        runEndOfSpinTasks();
    }

    auto player = currentPlayer();
    auto settings = player ? player->settings() : nullptr;
    auto bonus = main ? main->bonusGame() : nullptr;
    // Zero means no window is due. With a setting of 5 it opens when the run count is 5, and
    // clearing the setting first stops it from opening again at the same count.
    if (settings && bonus && settings->show_silver_popup() > 0 && settings->show_silver_popup() == bonus->countRun()) {
        settings->show_silver_popup(0);
        if (auto popups = main->popupWindows()) popups->createPopub(PopupWindowsController::GIFT_SEND_SILVER);
    }
    // Does not wait for either window: the next spin may start while the queued tasks still wait
    // for the new-chakra window to close.
    allowNewSpin();
}

// Needs no model, so the window's close handler can call it even after the model is gone. The
// notification, if queued, runs ahead of the activation.
void GameModel::runEndOfSpinTasks() {
    auto& queue = *GameStorage::getInstance().taskQueue();
    if (queue.getTaskIndex(TaskEnums::GOOD_ZELVO_AMULET_NOTIFICATION) != -1)
        queue.execute(TaskEnums::GOOD_ZELVO_AMULET_NOTIFICATION);
    queue.execute(TaskEnums::GOOD_ZELVO_AMULET_ACTIVATE);
    queue.execute(TaskEnums::UPDATE_FRIEND_POSITION);
}

void GameModel::allowNewSpin() {
    // A failed spin has no answer: the silver won belongs to the spin before and is not shown.
    const bool answered = _existsServerResponse != -1;
    withFooter([answered](Footer& footer) {
        footer.updateSpinsInButtons();
        footer.newSpin(answered);
    });
    gameState_ = STATE_STOP;
    changeSilver();
    changeZelvo();
    // Read before `clearSpinFlags` wipes it. Reel values of 20 and 30 add 50 to the win shown.
    if (mReelPlaydSecondTime_) {
        const auto reel = MainServerVars::zelvoReel();
        addWinZelvo(reel->firstReal() + reel->secondReal());
    }
    clearSpinFlags();
    // Sent last, when the state is stopped and the flags are clear, so a listener may start the
    // next spin from its handler.
    dispatchEventWith(BARREL_STOPPED);
}

void GameModel::clearSpinFlags() {
    gate_.reset();
    mReelPlaydSecondTime_ = false;
}

// Storm wins over free spins: while it is on, the free-spins cloud is removed even if spins
// remain. With it off, the storm cloud goes and the free-spins cloud shows as long as the count is
// above zero.
void GameModel::checkCloud() {
    auto main = screen();
    if (!main) return;
    const bool storm = MainServerVars::storm();
    if (!storm && main->stormCloud()) main->stormCloud()->removeCloud();
    if (MainServerVars::user().spins() > 0 && !storm) {
        if (main->freeSpinsCloud()) main->freeSpinsCloud()->createCloud();
        withFooter([](Footer& footer) { footer.updateBet(); });
    } else if (main->freeSpinsCloud()) {
        main->freeSpinsCloud()->removeCloud();
        withFooter([](Footer& footer) { footer.updateBet(); });
    }
}

// The storm flag must already be on in `MainServerVars`; otherwise the closing `checkCloud`
// removes the cloud just created.
void GameModel::stormStart() {
    withFooter([](Footer& footer) { footer.stormStart(); });
    if (auto main = screen())
        if (main->stormCloud()) main->stormCloud()->createCloud();
    checkCloud();
}

void GameModel::stormEnd() {
    // Cleared first because `checkCloud` reads it to decide whether the free-spins cloud may come
    // back.
    MainServerVars::storm(false);
    if (auto main = screen())
        if (main->stormCloud()) main->stormCloud()->removeCloud();
    checkCloud();
}

void GameModel::updateZelvo() {
    mWinZelvo_ = 0;
    withFooter([](Footer& footer) { footer.udateZelvo(0); });
}

// Adds to the running total and shows the total, not the step: 10 and then 50 shows 60.
// `updateZelvo` sets it back to zero when a spin starts.
void GameModel::addWinZelvo(int n) {
    mWinZelvo_ += n;
    const int shown = mWinZelvo_;
    withFooter([shown](Footer& footer) { footer.udateZelvo(shown); });
}

// Refreshes the displayed balances and free-spin count without touching the spin's state, so it
// can be called in mid-spin.
void GameModel::userUpdate() {
    synhronizeZelvo();
    updateSilver();
    withFooter([](Footer& footer) { footer.updateSpinsInButtons(); });
}

void GameModel::updateSilver() {
    withProfile([](UserProfileController& profile) { profile.updateSilver(); });
}

void GameModel::changeSilver() {
    withProfile([](UserProfileController& profile) { profile.changeSilver(); });
}

void GameModel::changeZelvo() {
    withProfile([](UserProfileController& profile) { profile.changeZelvoWithTimer(); });
}

void GameModel::synhronizeZelvo() {
    withProfile([](UserProfileController& profile) { profile.updateZelvo(); });
}

}  // namespace zelvo
