/*
 * Walks a second tutorial hint through a series of waits, each of which hands over to the next:
 * points, partner, popups, then the hint itself. A wait whose condition already holds is passed
 * straight through, so the whole series can run inside execute(). Listeners of the current wait
 * sit in waiting_ and are dropped before moving on, while the chain-creation listener lives apart
 * for the whole run. Every route ends in finish(), which clears both.
 */
#include "core/game/welcome/commands/TutorialStep2Command.h"

#include "core/game/CommandsManager.h"
#include "core/game/welcome/WelcomeSteps.h"
#include "gameViews/GameMain.h"
#include "gameViews/PopupWindows/PopupWindowsController.h"
#include "gameViews/StageFriendList/commands/SwitchFSTabCommand.h"
#include "gameViews/tutorial/TutorialController.h"
#include "storage/GameStorage.h"
#include "storage/chain/ChainStorage.h"
#include "storage/player/IPlayer.h"
#include "storage/player/IPlayerResources.h"
#include "storage/player/PlayerStorage.h"
#include "storage/player/ResourcesVO.h"
#include "storage/vo/ValueChange.h"
#include "utils/WeakSelf.h"

namespace zelvo {

namespace {
const WelcomeSteps::Definition step{TutorialStep2Command::NAME, [] { return std::make_shared<TutorialStep2Command>(); }};

const std::shared_ptr<IPlayer>& currentPlayer() { return GameStorage::getInstance().playerStorage()->current(); }

// The players online in the game and in no chain, friends (`isFriend`) or strangers.
PlayerStorage::PlayerList available(bool friends) {
    return GameStorage::getInstance().playerStorage()->getFilteredList(
        {{"isFriend", friends}, {"inGame", true}, {"inChain", false}, {"isOnline", true}});
}
}  // namespace

TutorialStep2Command::TutorialStep2Command(int delay)
    : Command(delay, NAME, true,
              {"tutorial_step_1", "sale", "friends_strangers_switcher", "fullscreen", "gift", "fb_bonus", "bonus", "tournament"}) {}

std::weak_ptr<TutorialStep2Command> TutorialStep2Command::weak() { return weakSelf(*this); }

void TutorialStep2Command::listen(const std::shared_ptr<platform::core::EventDispatcher>& source, const char* type,
                                  std::function<void(platform::core::Event&)> handler) {
    // A null source adds nothing, so waiting_ holds only listeners that were really registered.
    if (!source) return;
    waiting_.push_back({source, source->addEventListener(type, std::move(handler))});
}

void TutorialStep2Command::execute() {
    auto chains = GameStorage::getInstance().chainStorage();
    if (chains) {
        auto w = weak();
        // Kept out of waiting_ because stopWaiting() runs between waits and would otherwise remove
        // it. It is added before the player is checked; finish() removes it if the step ends
        // there.
        chainCreate_ = {chains, chains->addEventListener(ChainStorage::CHAIN_CREATE, [w] {
                            // The friends panel finishes a hint on screen at the same moment.
                            if (auto self = w.lock()) self->finish();
                        })};
    }
    const auto& player = currentPlayer();
    if (!player || player->tutorialStep() != 1) {
        finish();
        return;
    }
    waitForPoints();
}

void TutorialStep2Command::waitForPoints() {
    const auto& player = currentPlayer();
    const auto resources = player ? player->resources() : nullptr;
    // Without a player or resources there is nothing to listen to, so the points wait is skipped.
    // A balance of exactly 30 passes; 29 waits.
    if (!resources || resources->zelvo() >= POINTS_NEEDED) {
        lookForPartner();
        return;
    }
    _stepCheck = WAIT_POINTS;
    auto w = weak();
    listen(resources, ResourcesVO::RESOURCE_UPDATE_ZELVO, [w](platform::core::Event& event) {
        auto self = w.lock();
        // The pointer form of any_cast gives null for a payload of another type instead of
        // throwing, and the next test then ignores the event.
        const auto* change = std::any_cast<ValueChange>(&event.data());
        // The total is used when the event carries one, otherwise the new value. With no total and
        // a new value of 29 the wait goes on; at 30 it ends.
        if (!self || !change || change->total.value_or(change->new_) < POINTS_NEEDED) return;
        self->stopWaiting();
        self->lookForPartner();
    });
}

void TutorialStep2Command::lookForPartner() {
    const auto friends = available(true);
    friendsFound_ = static_cast<int>(friends.size());
    // Strangers are looked up only when no friend is available. The friend count is stored above
    // for show(), which runs later and picks the tab from it.
    if (!friends.empty() || !available(false).empty()) {
        stopWaiting();
        waitForPopups();
        return;
    }
    // The handlers below call this method again on every event. Without this return, each
    // fruitless search would add three more listeners.
    if (_stepCheck == WAIT_PARTNER) return;  // still waiting on the three events
    _stepCheck = WAIT_PARTNER;
    auto storage = GameStorage::getInstance().playerStorage();
    auto w = weak();
    for (const char* type : {PlayerStorage::FRIENDS_ADDED, PlayerStorage::STRANGER_ADDED, PlayerStorage::PLAYER_UPDATE_ONLINE_STATUS}) {
        listen(storage, type, [w](platform::core::Event&) {
            if (auto self = w.lock()) self->lookForPartner();
        });
    }
}

void TutorialStep2Command::waitForPopups() {
    auto popups = GameMain::main()->popupWindows();
    if (!popups || !popups->popupOpen()) {
        show();
        return;
    }
    _stepCheck = WAIT_POPUPS;
    auto w = weak();
    listen(popups, PopupWindowsController::EVENT_ALL_WINDOW_CLOSED, [w](platform::core::Event&) {
        auto self = w.lock();
        if (!self) return;
        // Dropped before show(), so a later closing of popups cannot ask for the hint a second
        // time.
        self->stopWaiting();
        self->show();
    });
}

void TutorialStep2Command::show() {
    // The tab is switched before the hint is requested. With friendsFound_ at 2 the friends tab
    // opens; at 0 the partner was a stranger, so the strangers tab does.
    CommandsManager::getInstance().DispatchCommand(
        SwitchFSTabCommand::NAME,
        platform::json::Json{{"state", friendsFound_ > 0 ? SwitchFSTabCommand::FREAND : SwitchFSTabCommand::STRANGER}});
    const auto tutorial = GameMain::main()->tutorialController();
    if (!tutorial || !tutorial->showTutorial()) {
        finish();
        return;
    }
    _stepCheck = WAIT_HINT;
    auto w = weak();
    listen(tutorial, TutorialController::CLOSE, [w](platform::core::Event&) {
        if (auto self = w.lock()) self->finish();
    });
}

void TutorialStep2Command::stopWaiting() {
    // A dispatcher that has already been destroyed took its listeners with it, so a failed lock
    // needs no removal.
    for (const auto& subscription : waiting_)
        if (auto source = subscription.source.lock()) source->removeEventListener(subscription.id);
    waiting_.clear();
    _stepCheck = WAIT_NONE;
}

void TutorialStep2Command::stopAll() {
    stopWaiting();
    if (auto source = chainCreate_.source.lock(); source && chainCreate_.id) source->removeEventListener(chainCreate_.id);
    chainCreate_ = {};
}

bool TutorialStep2Command::listening() const { return !waiting_.empty() || chainCreate_.id != 0; }

void TutorialStep2Command::finish() {
    stopAll();
    // The chain event and the hint's CLOSE can both arrive here; the flag lets only the first one
    // complete the step.
    if (finished_) return;
    finished_ = true;
    complete();
}

void TutorialStep2Command::dispose() {
    stopAll();
    Command::dispose();
}

}  // namespace zelvo
