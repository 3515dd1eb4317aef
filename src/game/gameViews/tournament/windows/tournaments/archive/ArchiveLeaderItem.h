#pragma once

#include <cstdint>
#include <memory>

#include "gameViews/tournament/ui/LeadersItem.h"

namespace zelvo {

// One row of an archive item's final table: the leader row across the 645 px table, the name cut
// to 20 characters, the silver and the points won under their headers in the headline font (each
// only when above 0), lines across the table and the long highlight when selected.
class ArchiveLeaderItem : public LeadersItem {
public:
    static constexpr double WIDTH = 645;
    static constexpr double PLAYER_X = 82;
    static constexpr double SILVER_X = 300;
    static constexpr double ZELVO_X = 450;
    static constexpr std::uint32_t SILVER_GREY = 0xD8D8D8;

    using LeadersItem::init;
    void init(int place, std::shared_ptr<PlayerTournamentVO> row) override { init(place, std::move(row), 0, 0); }
    void init(int place, std::shared_ptr<PlayerTournamentVO> player, std::int32_t silver, std::int32_t zelvo);

    const std::shared_ptr<platform::canvas::GpuTextField>& silverText() const { return silver_; }
    const std::shared_ptr<platform::canvas::GpuTextField>& zelvoText() const { return zelvo_; }

    void dispose() override;

protected:
    int nameSymbols() const override { return 20; }
    double detailsX() const override { return PLAYER_X; }
    std::uint32_t nameColor(bool) const override { return NAME_WHITE; }
    const TextureEntry& highlightEntry() const override;
    // The row's lines go across the whole table.
    void addLine(double x, double y) override;

private:
    std::shared_ptr<platform::canvas::GpuTextField> figure(std::int32_t value, double x, std::uint32_t color);

    std::shared_ptr<platform::canvas::GpuTextField> silver_;
    std::shared_ptr<platform::canvas::GpuTextField> zelvo_;
    bool filled_ = false;
};

}  // namespace zelvo
