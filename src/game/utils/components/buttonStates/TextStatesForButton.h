#pragma once

#include <string>

namespace zelvo {

// One string for each of the five looks of a state button: a picture name (an atlas frame, a
// path under the image server's base or a full address) or a text colour written as the
// decimal digits of its 24-bit value ("6954506" is 0x6A1E0A). An empty string means nothing
// for that state.
struct TextStatesForButton {
    std::string up;
    std::string down;
    std::string over;
    std::string disabled;
    std::string choosen;
};

}  // namespace zelvo
