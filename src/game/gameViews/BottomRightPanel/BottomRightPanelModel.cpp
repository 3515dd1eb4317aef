/*
 * Keeps the sound and music switches in step across the buttons, the sound service and the server.
 * The starting state comes from the player's settings, at once or through a storage event. Taps go
 * through a single path that changes the state, swaps the visible button, informs the sound
 * service and sends a command. The display setters stop after the first two steps, so stored
 * values can be shown without being sent back.
 */
#include "gameViews/BottomRightPanel/BottomRightPanelModel.h"

#include "Zelvo.h"
#include "storage/GameStorage.h"
#include "storage/player/IPlayer.h"
#include "storage/player/IPlayerSettings.h"
#include "storage/player/PlayerStorage.h"
#include "ui/components/buttons/BaseButton.h"
#include "utils/connections/ServerRequest.h"
#include "utils/sound/EmbdedSounds.h"

namespace zelvo {

namespace {
// The current player's stored switches, sound and music; none without a player.
std::shared_ptr<IPlayerSettings> storedSettings() {
    const auto& player = GameStorage::getInstance().playerStorage()->current();
    return player ? player->settings() : nullptr;
}
}  // namespace

BottomRightPanelModel::BottomRightPanelModel() {
    // With settings at hand no listener is needed, and playerInit_ stays 0.
    if (auto settings = storedSettings()) {
        mSound = settings->is_sound();
        mMusic = settings->is_music();
        return;
    }
    // The usual start: the panel is made before the player record arrives.
    playerInit_ = GameStorage::getInstance().playerStorage()->addEventListener(PlayerStorage::PLAYER_CURRENT_INIT, [this] {
        // The first event ends the wait, even if it brings no settings; the switches then keep
        // their state.
        stopWaitingForPlayer();
        if (auto settings = storedSettings()) showSwitches(settings->is_sound(), settings->is_music());
    });
}

// The storage listener captures a plain this, so it must not outlive the model.
BottomRightPanelModel::~BottomRightPanelModel() { stopWaitingForPlayer(); }

void BottomRightPanelModel::stopWaitingForPlayer() {
    // A zero id means that nothing is being waited for, which lets the event handler, dispose and
    // the destructor all call this in any order.
    if (!playerInit_) return;
    GameStorage::getInstance().playerStorage()->removeEventListener(playerInit_);
    playerInit_ = 0;
}

void BottomRightPanelModel::keep(std::shared_ptr<BaseButton>& slot, platform::core::ListenerId& listener,
                                 const std::shared_ptr<BaseButton>& button, void (BottomRightPanelModel::*handler)()) {
    // The id belongs to the button now in the slot, so the listener is removed before the slot is
    // overwritten.
    if (slot && listener) slot->removeEventListener(listener);
    slot = button;
    listener = 0;
    // A null button just empties the slot and leaves the id at 0. The handler holds a plain this,
    // which is why dispose detaches the buttons.
    if (button) listener = button->addEventListener(BaseButton::TRIGGERED, [this, handler] { (this->*handler)(); });
}

void BottomRightPanelModel::createButtonSoundOn(const std::shared_ptr<BaseButton>& button) {
    keep(sound_.on, sound_.onTapped, button, &BottomRightPanelModel::buttonSoundOnClick);
    // Shown right after being stored, so a new button gets its proper visibility whichever of the
    // pair arrives first.
    show(sound_, mSound);
}
void BottomRightPanelModel::createButtonSoundOff(const std::shared_ptr<BaseButton>& button) {
    keep(sound_.off, sound_.offTapped, button, &BottomRightPanelModel::buttonSoundOffClick);
    show(sound_, mSound);
}
void BottomRightPanelModel::createButtonMusicOn(const std::shared_ptr<BaseButton>& button) {
    keep(music_.on, music_.onTapped, button, &BottomRightPanelModel::buttonMusicOnClick);
    show(music_, mMusic);
}
void BottomRightPanelModel::createButtonMusicOff(const std::shared_ptr<BaseButton>& button) {
    keep(music_.off, music_.offTapped, button, &BottomRightPanelModel::buttonMusicOffClick);
    show(music_, mMusic);
}

// Exactly one button of a complete pair is visible, as both share a spot; a half that has not been
// handed over yet is skipped.
void BottomRightPanelModel::show(const Switch& buttons, bool state) const {
    if (buttons.on) buttons.on->visible(state);
    if (buttons.off) buttons.off->visible(!state);
}

// The second argument is the state after the tap, so the "on" buttons pass false. Tapping the
// sound "on" button sets mSound to false, shows the "off" button, mutes the effects and sends
// SOUND_OFF.
void BottomRightPanelModel::buttonSoundOnClick() { tapped(true, false); }
void BottomRightPanelModel::buttonSoundOffClick() { tapped(true, true); }
void BottomRightPanelModel::buttonMusicOnClick() { tapped(false, false); }
void BottomRightPanelModel::buttonMusicOffClick() { tapped(false, true); }

void BottomRightPanelModel::tapped(bool isSound, bool on) {
    (isSound ? mSound : mMusic) = on;
    show(isSound ? sound_ : music_, on);
    // Without an app or a sound service only this step is skipped; the buttons have already
    // changed and the command still goes out.
    if (const Zelvo* app = Zelvo::zelvo(); app && app->embdedSound()) {
        if (isSound) app->embdedSound()->canPlaySounds(on);
        else app->embdedSound()->canPlayMusic(on);
    }
    // Not awaited: the answer's handler writes the stored switch; each tap sends its own command
    // and the route sends them in order, so the last tap decides.
    const char* command = isSound ? (on ? ServerRequest::SOUND_ON : ServerRequest::SOUND_OFF)
                                  : (on ? ServerRequest::MUSIC_ON : ServerRequest::MUSIC_OFF);
    // The command's name alone carries the switch and its new state, so the body is an empty
    // object.
    ServerRequest().newRequest(command, platform::json::Json::object());
}

void BottomRightPanelModel::stateSoundOn() {
    mSound = true;
    show(sound_, mSound);
}
void BottomRightPanelModel::stateSoundOff() {
    mSound = false;
    show(sound_, mSound);
}
void BottomRightPanelModel::stateMusicOn() {
    mMusic = true;
    show(music_, mMusic);
}
void BottomRightPanelModel::stateMusicOff() {
    mMusic = false;
    show(music_, mMusic);
}

void BottomRightPanelModel::showSwitches(bool sound, bool music) {
    sound ? stateSoundOn() : stateSoundOff();
    music ? stateMusicOn() : stateMusicOff();
}

// Resetting the whole struct drops the button references and zeroes the ids, so a second release
// finds nothing to remove.
void BottomRightPanelModel::release(Switch& buttons) {
    if (buttons.on && buttons.onTapped) buttons.on->removeEventListener(buttons.onTapped);
    if (buttons.off && buttons.offTapped) buttons.off->removeEventListener(buttons.offTapped);
    buttons = Switch{};
}

void BottomRightPanelModel::dispose() {
    // Ends the wait first, so a player record arriving later no longer changes the switches.
    // mSound and mMusic keep their last values.
    stopWaitingForPlayer();
    release(sound_);
    release(music_);
}

}  // namespace zelvo
