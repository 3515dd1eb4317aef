/*
 * Maps the five keys of a win record onto integer fields that start at 0.
 */
#include "utils/globals/WinningCombination.h"

namespace zelvo {

WinningCombination::WinningCombination(const Json& object) { newValues(object); }

const platform::json::PropertyTable<WinningCombination>& WinningCombination::properties() {
    // The names type, wins and vadar_number are not registered as keys; they are getters that read
    // line_, slot_ and slot_count_.
    static const auto table = platform::json::PropertyTable<WinningCombination>()
                                  .field("line", &WinningCombination::line_)
                                  .field("silver", &WinningCombination::silver_)
                                  .field("slot", &WinningCombination::slot_)
                                  .field("slot_count", &WinningCombination::slot_count_)
                                  .field("zelvo", &WinningCombination::zelvo_);
    return table;
}

}  // namespace zelvo
