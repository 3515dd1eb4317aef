#pragma once

#include <cstdint>
#include <memory>

#include "gameViews/tournament/ui/LeadersItem.h"

namespace zelvo {

// A leader row laid out across a result table (the congratulations window's top three, an archive
// item's final table): the player block of `LeadersItem` with the name in white, the silver and
// the points the player won under their headers (each only when above 0), and the long highlight
// when selected. The first `init` fills the row; a later one changes nothing.
class TableLeaderItem : public LeadersItem {
public:
    static constexpr std::uint32_t SILVER_GREY = 0xD8D8D8;

    using LeadersItem::init;
    void init(int place, std::shared_ptr<PlayerTournamentVO> row) override { init(place, std::move(row), 0, 0); }
    void init(int place, std::shared_ptr<PlayerTournamentVO> player, std::int32_t silver, std::int32_t zelvo);

    const std::shared_ptr<platform::canvas::GpuTextField>& silverText() const { return silver_; }
    const std::shared_ptr<platform::canvas::GpuTextField>& zelvoText() const { return zelvo_; }

    void dispose() override;

protected:
    std::uint32_t nameColor(bool) const override { return NAME_WHITE; }
    const TextureEntry& highlightEntry() const override;

    // A won figure's text in `color`, placed vertically; the row places it at its header's x.
    virtual std::shared_ptr<platform::canvas::GpuTextField> figure(std::int32_t value, std::uint32_t color) const = 0;
    virtual double silverX() const = 0;
    virtual double zelvoX() const = 0;
    // After the row and its figures are made.
    virtual void rowMade() {}
    // Adds a line of the score-line picture `width` long at `y`.
    void addTableLine(double width, double y);

private:
    std::shared_ptr<platform::canvas::GpuTextField> placed(std::shared_ptr<platform::canvas::GpuTextField> text, double x);

    std::shared_ptr<platform::canvas::GpuTextField> silver_;
    std::shared_ptr<platform::canvas::GpuTextField> zelvo_;
    bool filled_ = false;
};

}  // namespace zelvo
