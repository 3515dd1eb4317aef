/*
 * Holds the record of one start-bonus window, credits it to the player and ducks the music while
 * the window is up. Three flags keep each of these to a single time: cached_ for reading the
 * record, collected_ for crediting and ducked_ for lifting the silence. Both hide and dispose lift
 * the silence before handing over to the base class.
 */
#include "gameViews/PopupWindows/bonus/WelcomeBonusModel.h"

#include "gameViews/GameMain.h"
#include "gameViews/GameModel.h"
#include "gameViews/barrel/BarrelSounds.h"
#include "storage/GameStorage.h"
#include "utils/DebugTrace.h"
#include "storage/player/IPlayer.h"
#include "storage/player/IPlayerResources.h"
#include "storage/player/PlayerStorage.h"
#include "storage/amulet/AmuletVO.h"
#include "utils/globals/MainServerVars.h"
#include "utils/globals/WelcomeBonusVO.h"
#include "utils/sound/EmbdedSounds.h"

namespace zelvo {

std::shared_ptr<ProtoGlobalVars> WelcomeBonusModel::getViewData() {
    // The flag is separate from the record, so a null first read is kept as well and the start
    // bonus is not asked for again.
    if (!cached_) {
        cached_ = true;
        record_ = MainServerVars::start_bonus();
    }
    return record_;
}

std::shared_ptr<BonusVO> WelcomeBonusModel::getTestData() const { return std::make_shared<WelcomeBonusVO>(); }

std::shared_ptr<BonusVO> WelcomeBonusModel::getRealData() { return MainServerVars::start_bonus(); }

void WelcomeBonusModel::AddBonus() {
    if (collected_) return;
    // Set before the work starts, so a repeated or nested call adds nothing; a call that finds no
    // record or player counts as the one attempt too.
    collected_ = true;
    // Makes sure the record has been read even when no view asked for it before.
    getViewData();
    if (!record_) return;
    const auto& player = GameStorage::getInstance().playerStorage()->current();
    const auto resources = player ? player->resources() : nullptr;
    if (!resources) return;
    // A player with 100 silver and a record totalling 40 ends up with 140.
    resources->silver(resources->silver() + record_->total());
    DebugTrace::write("bonus window: collected " + std::to_string(record_->total()) + ", silver " +
                      std::to_string(resources->silver()));
    // Called after the new balance is stored, so the game model reads the raised amount.
    if (const auto& model = GameMain::main()->model()) model->changeSilver();
    // A record whose "amulet" is null or no talisman builds an empty amulet: nothing to wear.
    if (const auto welcome = std::dynamic_pointer_cast<WelcomeBonusVO>(record_);
        welcome && welcome->amulet() && welcome->amulet()->id() > 0)
        resources->changeAmulet(welcome->amulet());
}

void WelcomeBonusModel::afterShow() {
    auto* sounds = barrel_sounds::service();
    // Without a sound service ducked_ stays false, and there is no silence to lift later.
    if (!sounds) return;
    sounds->elementSilence(EmbdedSounds::ZELVO_CUE, true);
    ducked_ = true;
    sounds->soundPlay(EmbdedSounds::DAILY_BONUS_CUE);
}

void WelcomeBonusModel::liftSilence() {
    if (!ducked_) return;
    // Cleared before the service is looked up, so hide followed by dispose lifts the silence once.
    ducked_ = false;
    if (auto* sounds = barrel_sounds::service()) sounds->elementSilence(EmbdedSounds::ZELVO_CUE, false);
}

void WelcomeBonusModel::hide() {
    liftSilence();
    ProtoPopupModel::hide();
}

void WelcomeBonusModel::dispose() {
    liftSilence();
    ProtoPopupModel::dispose();
}

}  // namespace zelvo
