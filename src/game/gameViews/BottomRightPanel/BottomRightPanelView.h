#pragma once

#include <memory>

#include "platform/display/Sprite.h"

namespace zelvo {

// The bottom-right corner's container of the two switches: the music buttons at (20, 10), the
// sound buttons at (60, 10); the "on" and "off" button of a switch share their spot.
class BottomRightPanelView : public platform::display::Sprite {
public:
    static constexpr double MUSIC_X = 20;
    static constexpr double SOUND_X = 60;
    static constexpr double BUTTONS_Y = 10;

    void addMusicButton(const std::shared_ptr<platform::display::DisplayObject>& button);
    void addSoundButton(const std::shared_ptr<platform::display::DisplayObject>& button);

private:
    void place(const std::shared_ptr<platform::display::DisplayObject>& button, double x);
};

}  // namespace zelvo
