/*
 * Gives the chain row's blocks their shared popup opening and waiting display on top of the player
 * row. Derived blocks run the base initClass() first and then pass in their own popup id or number
 * of seconds. Both waiting parts are kept here, so one dispose() frees them whichever block made
 * them.
 */
#include "gameViews/StageFriendList/Chain/ChainBlock.h"

#include "Zelvo.h"
#include "gameViews/GameMain.h"
#include "gameViews/StageFriendList/Chain/NumberTimer.h"
#include "gameViews/StageFriendList/FriendsPopUps/FriendsPopupController.h"
#include "gameViews/StageFriendList/components/player/InTournamentIcon.h"
#include "gameViews/StageFriendList/components/player/PlayerView.h"
#include "utils/components/SandWatchMovie.h"
#include "utils/sound/EmbdedSounds.h"

namespace zelvo {

namespace {
constexpr double SAND_X = -26;
constexpr double SAND_Y = 16;
constexpr double TIMER_X = -38;
constexpr double TIMER_Y = 31;
}  // namespace

std::shared_ptr<ProtoSimplePopupController> ChainBlock::openBlockPopup(const std::string& id) {
    Zelvo* app = Zelvo::zelvo();
    if (app && app->embdedSound()) app->embdedSound()->soundPlay(EmbdedSounds::GENERIC_BTN_PRESS);
    const auto main = GameMain::main();
    const auto layer = main ? main->friendsPopup() : nullptr;
    // Without a main view or popup layer no popup opens, and the caller gets null.
    if (!layer) return nullptr;
    const auto at = calculatePopupPoint();
    return layer->createPopub(id, at.x + POPUP_DX, at.y + POPUP_DY,
                              platform::json::Json{{ProtoSimplePopupController::SETTINGS_DISABLE_SOUND, true}});
}

void ChainBlock::hideBadge() {
    if (const auto& badge = tournamentBadge()) badge->visible(false);
}

void ChainBlock::createWaiting(int seconds) {
    // Without a view nothing is made and timer_ stays null, so it has to be tested before use.
    if (!view_) return;
    hideBadge();
    sand_ = std::make_shared<SandWatchMovie>();
    sand_->currentWidth(SAND_WIDTH);
    sand_->currentHeight(SAND_HEIGHT);
    sand_->x(SAND_X);
    sand_->y(SAND_Y);
    sand_->touchable(false);
    view_->addChild(sand_);
    timer_ = std::make_shared<NumberTimer>();
    timer_->fontSize(TIMER_FONT_SIZE);
    timer_->time(seconds);
    timer_->x(TIMER_X);
    timer_->y(TIMER_Y);
    timer_->touchable(false);
    view_->addChild(timer_);
}

void ChainBlock::dispose() {
    if (timer_) {
        // The countdown is stopped without reporting an end: its callback is dropped here, and
        // NumberTimer::dispose() does not go through stopTime().
        timer_->endTime(nullptr);
        timer_->dispose();
    }
    timer_.reset();
    if (sand_) sand_->dispose();
    sand_.reset();
    PlayerController::dispose();
}

}  // namespace zelvo
