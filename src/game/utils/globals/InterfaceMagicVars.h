/*
 * Gathers the slot machine's layout, motion and timing numbers as compile-time constants, read
 * without an instance. They hold no state, so a new value takes effect when the code that includes
 * them is built again.
 */
#pragma once

namespace zelvo {

// The slot machine's fixed numbers: drum layout, motion and timing. Times in seconds, angles in
// degrees, speeds in degrees per display frame (48 frames per second).
struct InterfaceMagicVars {
    // MainServerVars::buildVadar does not read this; it sets its own count of five drums.
    static constexpr int BARREL_LINES_COUNT = 5;
    static constexpr int BARREL_VADAR_COUNT = 11;
    // Positions, sizes, speeds and times are doubles, so arithmetic on them keeps fractions; the
    // counts are integers, and dividing one by another would cut the fraction off.
    static constexpr double BARREL_VADAR_LEFT = 52;
    static constexpr double BARREL_VADAR_TOP = 95;
    static constexpr double BARREL_LINE_WIDTH = 392;
    static constexpr double BARREL_SLOT_ICON_WIDTH = 120;
    static constexpr double BARREL_VADAR_HEIGHT = 107;
    static constexpr double BARREL_VADAR_START_POSITIONS = 56;
    static constexpr double BARREL_VADAR_SPEED = 8;
    static constexpr double BARREL_VADAR_TIME_DELAY_MOVE = 0.2;
    static constexpr double BARREL_VADAR_TIME_START_MOVE = 2;
    static constexpr double BARREL_VADAR_MIN_TIME_OF_MOVE = 2;
    static constexpr double BARREL_VADAR_STOP_ACCELERATE = 2;
    static constexpr double BARREL_VADAR_STOP_SKIDDING = 10;
    static constexpr double BARREL_VADAR_STOP_BACK_TIME = 0.8;
    static constexpr double BARREL_SLOT_ICON_FRAME_SPEED = 24;
    static constexpr double FOOTER_BET_AND_WIND_Y = -52;
    static constexpr int FRAME_RATE = 40;
    // These two match the initial stage size in InterfaceVars, 1024 by 760. InterfaceVars has a
    // PROGECT_HEIGHT of its own, 724, so the class name before the constant matters.
    static constexpr int PROGECT_WIDTH = 1024;
    static constexpr int PROGECT_HEIGHT = 760;
    static constexpr double BARREL_VADAR_TIME_ALPHA_START_MOVE = 1;
    static constexpr double SPIN_BUTTON_CERNTER_X = 150;
    static constexpr double FREE_SPINS_CLOUD_TEXT_X = 175;
    static constexpr double FREE_SPINS_CLOUD_TEXT_Y = 35;
};

}  // namespace zelvo
