#pragma once

#include <string>

#include "ui/components/buttons/AnimatedButton.h"

namespace zelvo {

// A tab of the friends panel: a state button that writes its own label (Arial 11, coloured per
// look) over its pictures, made for the normal or the tournament skin.
class FreandsOrStrangersTab : public AnimatedButton {
public:
    static constexpr double WIDTH = 108;
    static constexpr double LABEL_Y = 15;
    static constexpr double FONT_SIZE = 11;
    static constexpr const char* NORMAL_ATLAS = "small_320";
    static constexpr const char* TOURNAMENT_ATLAS = "tournament_buttons_v003";

    bool isTournament() const { return isTournament_; }
    const std::string& label() const { return label_; }

protected:
    // Builds the button from the pictures and the label.
    void build(bool tournament, const TextStatesForButton& pictures, const std::string& label);

private:
    bool isTournament_ = false;
    std::string label_;
};

}  // namespace zelvo
