/*
 * Looks up line shapes and picks the showable wins out of the last spin answer. The wins are
 * shared, not copied, and keep the drum count they came with, so a reader takes it through
 * drumCount().
 */
#include "utils/WinCombination.h"

#include <algorithm>

#include "storage/vo/IgnoredRecord.h"
#include "utils/globals/InterfaceMagicVars.h"
#include "utils/globals/MainServerVars.h"
#include "utils/globals/WinningCombination.h"

namespace zelvo {

namespace {

Json describe(const WinningCombination& win) {
    return Json{{"line", win.line()}, {"slot", win.slot()}, {"slot_count", win.slot_count()}};
}

}  // namespace

std::optional<ChipsArays::Line> WinCombination::getCombination(int line) {
    const auto& lines = ChipsArays::WIN_COMBINATIONS();
    auto it = lines.find(line);
    if (it == lines.end()) return std::nullopt;
    return it->second;
}

WinCombination::WinStates WinCombination::getWinStates() {
    WinStates states;
    for (const auto& win : MainServerVars::winningCombinations()) {
        // Null entries are dropped without a report.
        if (!win) continue;
        if (!ChipsArays::isLine(win->type())) {
            logIgnoredRecord("winningCombinations: unknown line", describe(*win));
            continue;
        }
        // Reported but still kept, unlike an unknown line: a win with 7 drums is logged and
        // listed, and drumCount() then gives 5 for it, or 0 for -1.
        if (win->vadar_number() > InterfaceMagicVars::BARREL_LINES_COUNT || win->vadar_number() < 0)
            logIgnoredRecord("winningCombinations: drum count out of range", describe(*win));
        states.push_back(win);
    }
    return states;
}

int WinCombination::drumCount(const WinningCombination& win) {
    return std::clamp(win.vadar_number(), 0, InterfaceMagicVars::BARREL_LINES_COUNT);
}

}  // namespace zelvo
