#pragma once
// The jackpot tables of the congratulations popup and of the archive items, checked as drawn.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/gameViews/DrawnBox.h"
#include "gameViews/tournament/ui/TableLeaderItem.h"
#include "platform/canvas/GpuTextField.h"

namespace zelvo::test {

// Each row's won silver drawn from `silverX` and its won points from `zelvoX` (in the row's
// coordinates, a few pixels of the glyphs' side bearing allowed), the rows `pitch` apart.
template <class Row>
void expectJackpotColumnsDrawn(platform::render::DisplayRenderer& painter, platform::display::Stage& stage,
                               const std::vector<std::shared_ptr<Row>>& rows, double silverX, double zelvoX,
                               double pitch) {
    ASSERT_FALSE(rows.empty());
    ASSERT_TRUE(rows[0]->silverText());
    const auto first = drawnBox(painter, stage, *rows[0]->silverText());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        const TableLeaderItem& row = *rows[i];
        ASSERT_TRUE(row.silverText() && row.zelvoText());
        const auto silver = drawnBox(painter, stage, *row.silverText());
        const auto zelvo = drawnBox(painter, stage, *row.zelvoText());
        EXPECT_NEAR(silver.left, row.localToGlobal({silverX, 0}).x, 3);
        EXPECT_NEAR(zelvo.left, row.localToGlobal({zelvoX, 0}).x, 3);
        const double down = rows[0]->localToGlobal({0, pitch * i}).y - rows[0]->localToGlobal({0, 0}).y;
        EXPECT_NEAR(silver.top - first.top, down, 1);
    }
}

}  // namespace zelvo::test
