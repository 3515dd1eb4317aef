#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "utils/globals/user/ChipsArays.h"

namespace zelvo {

class WinningCombination;

// Lookups of the win lines for the spin presentation.
class WinCombination {
public:
    using WinStates = std::vector<std::shared_ptr<WinningCombination>>;

    WinCombination() = delete;

    // The face of each drum on the line; none for a number that is not one of the 17 lines.
    static std::optional<ChipsArays::Line> getCombination(int line);

    // The win lines of the last spin answer, in the answer's order. Entries the machine cannot
    // show (no such line) are left out, and a drum count beyond the five drums is read as five;
    // both are reported to the server.
    static WinStates getWinStates();

    // How many drums, from the top, take part in the win: `vadar_number` held within 0..5.
    static int drumCount(const WinningCombination& win);
};

}  // namespace zelvo
