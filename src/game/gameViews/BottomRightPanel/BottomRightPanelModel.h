#pragma once

#include <memory>

#include "platform/core/EventDispatcher.h"

namespace zelvo {

class BaseButton;

// The state of the two switches of the bottom-right corner, sound effects and music, and the four
// buttons that show it: the "on" button of a switch is visible while the switch is on (a tap
// turns it off), the "off" button while it is off. Both switches are off until the player's
// settings are known. A tap acts at once on the sound service and saves the switch on the
// server; the display setters only show a state.
class BottomRightPanelModel : public platform::core::EventDispatcher {
public:
    // Takes the switches from the current player, or waits for the first player record.
    BottomRightPanelModel();
    ~BottomRightPanelModel() override;

    void createButtonSoundOn(const std::shared_ptr<BaseButton>& button);
    void createButtonSoundOff(const std::shared_ptr<BaseButton>& button);
    void createButtonMusicOn(const std::shared_ptr<BaseButton>& button);
    void createButtonMusicOff(const std::shared_ptr<BaseButton>& button);

    // The taps: the new state, the buttons, the sound service's switch, then the command.
    void buttonSoundOnClick();
    void buttonSoundOffClick();
    void buttonMusicOnClick();
    void buttonMusicOffClick();

    // The display setters: the state and its buttons, with no effect on the sound service and
    // no request.
    void stateSoundOn();
    void stateSoundOff();
    void stateMusicOn();
    void stateMusicOff();
    // Both display setters from stored switches.
    void showSwitches(bool sound, bool music);

    bool sound() const { return mSound; }
    bool music() const { return mMusic; }

    // Stops listening to the buttons and the player storage and forgets the buttons.
    void dispose();

private:
    // One switch: its state, its two buttons and their tap listeners.
    struct Switch {
        std::shared_ptr<BaseButton> on, off;
        platform::core::ListenerId onTapped = 0, offTapped = 0;
    };

    void keep(std::shared_ptr<BaseButton>& slot, platform::core::ListenerId& listener,
              const std::shared_ptr<BaseButton>& button, void (BottomRightPanelModel::*handler)());
    void show(const Switch& buttons, bool state) const;
    void tapped(bool isSound, bool on);
    void release(Switch& buttons);
    void stopWaitingForPlayer();

    bool mSound = false;
    bool mMusic = false;
    Switch sound_;
    Switch music_;
    platform::core::ListenerId playerInit_ = 0;
};

}  // namespace zelvo
