/*
 * Maps the player's stored step number to a condition and a view, and moves that number forward.
 * The number lives in the current player, not here, so each call reads it afresh from
 * `GameStorage`; the model itself holds just the table of factories.
 */
#include "gameViews/tutorial/TutorialModel.h"

#include "core/server/PresetEnums.h"
#include "core/server/ServerFactory.h"
#include "gameViews/tutorial/conditions/TutorialChainCondition.h"
#include "gameViews/tutorial/conditions/TutorialSpinButtonsCondition.h"
#include "gameViews/tutorial/views/TutorialChain.h"
#include "gameViews/tutorial/views/TutorialSpinButtons.h"
#include "storage/GameStorage.h"
#include "storage/player/IPlayer.h"
#include "storage/player/PlayerStorage.h"

namespace zelvo {

namespace {
// Pairs two factories; no condition or view is built until one is called.
template <class Condition, class View>
TutorialModel::Step step() {
    return {[] { return std::make_unique<Condition>(); }, [] { return std::make_shared<View>(); }};
}
}  // namespace

// The position in this list is the stored step number: 0 is the spin buttons, 1 the chain.
// Reordering the entries would change what players' saved numbers mean.
TutorialModel::TutorialModel()
    : _tutorialStepMap{step<TutorialSpinButtonsCondition, TutorialSpinButtons>(),
                       step<TutorialChainCondition, TutorialChain>()} {}

int TutorialModel::CurrentStep() const {
    const auto& player = GameStorage::getInstance().playerStorage()->current();
    if (!player) return 0;
    // A step beyond the table (a server value this client does not know) counts as all seen.
    if (player->tutorialStep() >= totalSteps()) return -1;
    return player->tutorialStep();
}

bool TutorialModel::isAllowStepCondition(int step) const {
    if (step < 0 || step >= totalSteps()) return false;
    // Makes a fresh condition for each question and drops it after the answer, so a condition
    // keeps no state between calls.
    return _tutorialStepMap[static_cast<std::size_t>(step)].condition()->isAllow(step);
}

std::shared_ptr<TutorialStepView> TutorialModel::makeStepView(int step) const {
    if (step < 0 || step >= totalSteps()) return nullptr;
    return _tutorialStepMap[static_cast<std::size_t>(step)].view();
}

void TutorialModel::finishCurrentStep() {
    const auto& player = GameStorage::getInstance().playerStorage()->current();
    if (!player || player->tutorialStep() >= totalSteps()) return;
    // With two steps, finishing step 1 stores 2, and `CurrentStep()` answers -1 from then on.
    const std::int32_t next = player->tutorialStep() + 1;
    player->tutorialStep(next);
    // The player is already updated here, so the tutorial moves on locally even when no request is
    // created.
    if (auto request = ServerFactory::getInstance().createByPreset(PresetEnums::TUTORIAL_UPDATE)) {
        request->addParam("tutorial_step", next);
        request->start();
    }
}

}  // namespace zelvo
