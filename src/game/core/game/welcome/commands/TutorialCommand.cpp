/*
 * Shows a tutorial hint as one step of the welcome chain and holds the chain until that hint
 * closes. execute() either ends the step at once or subscribes to the tutorial's CLOSE event, and
 * both paths leave through finish(). The tutorial pointer and listener id are stored as a pair, so
 * finish() and dispose() can both undo the subscription.
 */
#include "core/game/welcome/commands/TutorialCommand.h"

#include "core/game/welcome/WelcomeSteps.h"
#include "gameViews/GameMain.h"
#include "gameViews/tutorial/TutorialController.h"
#include "storage/GameStorage.h"
#include "storage/player/IPlayer.h"
#include "storage/player/PlayerStorage.h"
#include "utils/WeakSelf.h"

namespace zelvo {

namespace {
const WelcomeSteps::Definition step{TutorialCommand::NAME, [] { return std::make_shared<TutorialCommand>(); }};
}  // namespace

TutorialCommand::TutorialCommand(int delay)
    : Command(delay, NAME, true, {"sale", "friends_strangers_switcher", "fullscreen", "gift", "fb_bonus", "bonus", "tournament"}) {}

void TutorialCommand::execute() {
    const auto& player = GameStorage::getInstance().playerStorage()->current();
    const auto tutorial = GameMain::main()->tutorialController();
    // showTutorial() stands last because it acts as well as answers: it must run only for a player
    // still at step 0.
    if (!player || player->tutorialStep() != 0 || !tutorial || !tutorial->showTutorial()) {
        finish();
        return;
    }
    tutorial_ = tutorial;
    std::weak_ptr<TutorialCommand> weak = weakSelf(*this);
    close_ = tutorial->addEventListener(TutorialController::CLOSE, [weak] {
        if (auto self = weak.lock()) self->finish();
    });
}

void TutorialCommand::stopListening() {
    if (auto tutorial = tutorial_.lock(); tutorial && close_) tutorial->removeEventListener(close_);
    close_ = 0;
    tutorial_.reset();
}

void TutorialCommand::finish() {
    // Done before the finished_ test, so even a repeated finish drops the listener, while
    // complete() is reached once.
    stopListening();
    if (finished_) return;
    finished_ = true;
    complete();
}

void TutorialCommand::dispose() {
    stopListening();
    Command::dispose();
}

}  // namespace zelvo
