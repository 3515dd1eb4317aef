#pragma once

#include "gameViews/tournament/ui/TableLeaderItem.h"

namespace zelvo {

// One row of an archive item's final table: the leader row across the 645 px table, the name cut
// to 20 characters, the silver and the points won under their headers in the headline font (each
// only when above 0), lines across the table and the long highlight when selected.
class ArchiveLeaderItem : public TableLeaderItem {
public:
    static constexpr double WIDTH = 645;
    static constexpr double PLAYER_X = 82;
    static constexpr double SILVER_X = 300;
    static constexpr double ZELVO_X = 450;

protected:
    int nameSymbols() const override { return 20; }
    double detailsX() const override { return PLAYER_X; }
    // The row's lines go across the whole table.
    void addLine(double /*x*/, double y) override { addTableLine(WIDTH, y); }

    std::shared_ptr<platform::canvas::GpuTextField> figure(std::int32_t value, std::uint32_t color) const override;
    double silverX() const override { return SILVER_X; }
    double zelvoX() const override { return ZELVO_X; }
};

}  // namespace zelvo
