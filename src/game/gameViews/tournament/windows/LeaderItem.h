#pragma once

#include <cstdint>
#include <memory>

#include "gameViews/tournament/ui/LeadersItem.h"

namespace zelvo {

// One row of the congratulations window's top three: the leader row laid out across the whole
// table, with the silver and the points the player won under their headers (each only when
// above 0), the long highlight when selected and a separator across the table.
class LeaderItem : public LeadersItem {
public:
    static constexpr double WIDTH = 427;
    static constexpr double SILVER_X = 233;
    static constexpr double ZELVO_X = 335;
    static constexpr double ROW_LINE_Y = 61;
    static constexpr std::uint32_t SILVER_GREY = 0xD8D8D8;

    using LeadersItem::init;
    void init(int place, std::shared_ptr<PlayerTournamentVO> row) override { init(place, std::move(row), 0, 0); }
    void init(int place, std::shared_ptr<PlayerTournamentVO> player, std::int32_t silver, std::int32_t zelvo);

    const std::shared_ptr<platform::canvas::GpuTextField>& silverText() const { return silver_; }
    const std::shared_ptr<platform::canvas::GpuTextField>& zelvoText() const { return zelvo_; }

    void dispose() override;

protected:
    int nameSymbols() const override { return 17; }
    double medalY() const override { return 12; }
    double detailsX() const override { return 75; }
    double detailsY() const override { return 8; }
    std::uint32_t nameColor(bool) const override { return NAME_WHITE; }
    const TextureEntry& highlightEntry() const override;
    double highlightY() const override { return 3; }
    // The leader row's own short lines give way to the one across the table.
    void addLine(double, double) override {}

private:
    std::shared_ptr<platform::canvas::GpuTextField> figure(std::int32_t value, double x, std::uint32_t color);

    std::shared_ptr<platform::canvas::GpuTextField> silver_;
    std::shared_ptr<platform::canvas::GpuTextField> zelvo_;
    bool filled_ = false;
};

}  // namespace zelvo
