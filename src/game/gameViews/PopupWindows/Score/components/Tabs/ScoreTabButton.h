#pragma once

#include <string>

#include "ui/components/buttons/cButton.h"
#include "utils/components/buttonStates/TextStatesForButton.h"

namespace zelvo {

// What the five leaderboard tabs share: the score-tab skin (one picture for the chosen and the
// disabled state) and the caption in Arial 14 across the tab's 143 px, 32 px from the top, in
// the tab's colour set.
class ScoreTabButton : public cButton {
public:
    static constexpr double WIDTH = 143;

protected:
    ScoreTabButton(const std::string& caption, const TextStatesForButton& colours);
};

}  // namespace zelvo
