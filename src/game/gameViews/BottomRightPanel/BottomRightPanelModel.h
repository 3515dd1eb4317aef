#pragma once

namespace zelvo {

// The model of the corner panel with the sound and music switches, in its least form until the
// panel lands: which button of each switch it shows.
class BottomRightPanelModel {
public:
    void stateSoundOn() { mSound = true; }
    void stateSoundOff() { mSound = false; }
    void stateMusicOn() { mMusic = true; }
    void stateMusicOff() { mMusic = false; }

    bool sound() const { return mSound; }
    bool music() const { return mMusic; }

private:
    bool mSound = false;
    bool mMusic = false;
};

}  // namespace zelvo
