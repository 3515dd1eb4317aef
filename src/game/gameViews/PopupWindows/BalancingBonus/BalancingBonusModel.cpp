/*
 * Ties the music silence to the life of the window: showing it silences the cue and starts the
 * chakra column, and collecting lifts the silence before hiding.
 */
#include "gameViews/PopupWindows/BalancingBonus/BalancingBonusModel.h"

#include "gameViews/PopupWindows/BalancingBonus/BalancingChakras.h"
#include "gameViews/barrel/BarrelSounds.h"

namespace zelvo {

void BalancingBonusModel::afterShow() {
    if (auto* sounds = barrel_sounds::service()) sounds->elementSilence(EmbdedSounds::ZELVO_CUE, true);
    // The column is held weakly, so one already gone is skipped.
    if (auto column = chakras_.lock()) column->playChakras();
}

void BalancingBonusModel::liftSilence() {
    if (auto* sounds = barrel_sounds::service()) sounds->elementSilence(EmbdedSounds::ZELVO_CUE, false);
}

void BalancingBonusModel::collect() {
    liftSilence();
    hide();
}

void BalancingBonusModel::dispose() {
    chakras_.reset();
    ProtoPopupModel::dispose();
}

}  // namespace zelvo
