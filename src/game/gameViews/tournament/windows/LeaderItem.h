#pragma once

#include "gameViews/tournament/ui/TableLeaderItem.h"

namespace zelvo {

// One row of the congratulations window's top three: the leader row laid out across the whole
// table, with the silver and the points the player won under their headers (each only when
// above 0), the long highlight when selected and a separator across the table.
class LeaderItem : public TableLeaderItem {
public:
    static constexpr double WIDTH = 427;
    static constexpr double SILVER_X = 233;
    static constexpr double ZELVO_X = 335;
    static constexpr double ROW_LINE_Y = 61;

protected:
    int nameSymbols() const override { return 17; }
    double medalY() const override { return 12; }
    double detailsX() const override { return 75; }
    double detailsY() const override { return 8; }
    double highlightY() const override { return 3; }
    // The leader row's own short lines give way to the one across the table.
    void addLine(double, double) override {}

    std::shared_ptr<platform::canvas::GpuTextField> figure(std::int32_t value, std::uint32_t color) const override;
    double silverX() const override { return SILVER_X; }
    double zelvoX() const override { return ZELVO_X; }
    void rowMade() override { addTableLine(WIDTH, ROW_LINE_Y); }
};

}  // namespace zelvo
