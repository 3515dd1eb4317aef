/*
 * Keeps which of the two tabs is chosen and turns a tap into a change of state: the tap handler
 * sends its event, then `state` tells the panel and redresses both buttons. Calling `state`
 * directly takes the same path without sending the event. Buttons may be replaced at any time
 * through the add methods, but a new one gets its look only when `state` runs again.
 */
#include "gameViews/StageFriendList/FreandsOrStrangers/FreandsOrStrangersModel.h"

#include "core/game/CommandsManager.h"
#include "gameViews/StageFriendList/FreandsOrStrangers/FreandsOrStrangersTab.h"
#include "gameViews/StageFriendList/commands/SwitchFSTabCommand.h"
#include "utils/DebugTrace.h"
#include "utils/Facebook/events/MainPeopleEvent.h"
#include "utils/WeakSelf.h"

namespace zelvo {

void FreandsOrStrangersModel::initClass(const std::shared_ptr<FreandsOrStrangersView>& view) {
    view_ = view;
    registerPublicCommands();
}

void FreandsOrStrangersModel::registerPublicCommands() {
    auto command = std::make_shared<SwitchFSTabCommand>();
    // The command gets a weak reference, so being in the registry does not by itself keep the
    // model alive.
    command->model(weakSelf(*this));
    CommandsManager::getInstance().register_(command);
}

void FreandsOrStrangersModel::addFreand(const std::shared_ptr<FreandsOrStrangersTab>& button) {
    freand_ = button;
    if (freand_) freand_->buttonClick(whileAlive(*this, [this] { onFreandTap(); }));
}

void FreandsOrStrangersModel::addStranger(const std::shared_ptr<FreandsOrStrangersTab>& button) {
    stranger_ = button;
    if (stranger_) stranger_->buttonClick(whileAlive(*this, [this] { onStrangerTap(); }));
}

void FreandsOrStrangersModel::onFreandTap() {
    // A tap on the tab already shown ends here, so neither the event nor the panel's callback is
    // repeated.
    if (state_ == sFreandState) return;
    MainPeopleEvent().setAction(MainPeopleEvent::FRIENDS).exec();
    state(sFreandState);
}

void FreandsOrStrangersModel::onStrangerTap() {
    if (state_ == sStrangerState) return;
    MainPeopleEvent().setAction(MainPeopleEvent::OTHER).exec();
    state(sStrangerState);
}

namespace {
// A null button is passed over, so a state can be applied before the buttons are added or after
// they are dropped.
void choose(FreandsOrStrangersTab* button) {
    if (!button) return;
    button->clicked(false);
    button->allHide();
    button->stateChoosen();
}
void release(FreandsOrStrangersTab* button) {
    if (!button) return;
    button->clicked(false);
    button->allHide();
    button->stateUp();  // which takes taps again
}
}  // namespace

void FreandsOrStrangersModel::state(const std::string& value) {
    // Stored before the callback runs, so `getState` already gives the new value inside it.
    state_ = value;
    DebugTrace::write("friends panel: tab " + value);
    const bool friends = value == sFreandState;
    if (!friends && value != sStrangerState) return;
    // The callback may re-enter the model: run a copy.
    if (auto call = callBack_) call(friends);
    if (friends) {
        choose(freand_.get());
        release(stranger_.get());
    } else {
        release(freand_.get());
        choose(stranger_.get());
    }
}

void FreandsOrStrangersModel::dispose() {
    if (disposed_) return;
    disposed_ = true;
    // The view may still hold the buttons after these pointers go, so their tap callbacks are
    // cleared first.
    if (freand_) freand_->buttonClick(nullptr);
    if (stranger_) stranger_->buttonClick(nullptr);
    freand_.reset();
    stranger_.reset();
    callBack_ = nullptr;
}

}  // namespace zelvo
