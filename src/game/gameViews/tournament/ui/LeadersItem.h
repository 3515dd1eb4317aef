#pragma once

#include <cstdint>
#include <memory>

#include "platform/canvas/GpuTextField.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "utils/EmbdedGraphick/TextureEntry.h"

namespace zelvo {

class PlayerTournamentVO;
class UserAvatarView;

// The row of every tournament leader list: the place (a medal for 1 to 3, else the number between
// two rows of dots that mark the gap in the ranking), the player's avatar with his amulet badge,
// his name cut short and his points. A selected row shows the highlight behind everything.
class LeadersItem : public platform::display::Sprite {
public:
    static constexpr std::uint32_t NAME_WHITE = 0xFFFFFF;
    static constexpr std::uint32_t GOLD = 0xFFC94A;
    static constexpr std::uint32_t POINTS_ORANGE = 0xFF9C1A;
    static constexpr double DETAILS_X = 72;
    static constexpr double LINE_X = 25;
    static constexpr double LINE_WIDTH = 200;

    LeadersItem() = default;
    ~LeadersItem() override;

    // Builds the row once: `place` 1, 2 or 3 shows a medal, any other value that number.
    virtual void init(int place, std::shared_ptr<PlayerTournamentVO> row);

    bool isSelected() const { return selected_; }
    void isSelected(bool value);

    int place() const { return place_; }
    double topMargin() const { return margin_; }
    const std::shared_ptr<PlayerTournamentVO>& row() const { return row_; }
    const std::shared_ptr<platform::canvas::GpuTextField>& nameText() const { return name_; }
    const std::shared_ptr<platform::canvas::GpuTextField>& pointsText() const { return points_; }
    const std::shared_ptr<platform::canvas::GpuTextField>& placeText() const { return placeText_; }
    const std::shared_ptr<platform::display::Image>& medal() const { return medal_; }
    const std::shared_ptr<platform::display::Image>& highlight() const { return highlight_; }
    const std::shared_ptr<UserAvatarView>& avatar() const { return avatar_; }
    int dotRows() const { return dotRows_; }

    void dispose() override;

protected:
    // The longest name shown, "..." included.
    virtual int nameSymbols() const { return 15; }
    // Where a row of a wider list puts its pieces: the medal's top, the player block, the name's
    // colour, the highlight and the row's separator lines (`addLine` at a place of the row).
    virtual double medalY() const { return 0; }
    virtual double detailsX() const { return DETAILS_X; }
    virtual double detailsY() const { return margin_ + 5; }
    virtual std::uint32_t nameColor(bool medalRow) const { return medalRow ? NAME_WHITE : GOLD; }
    virtual const TextureEntry& highlightEntry() const;
    virtual double highlightY() const { return margin_; }
    virtual void addLine(double x, double y);

    std::shared_ptr<PlayerTournamentVO> row_;
    std::shared_ptr<platform::canvas::GpuTextField> points_;

private:
    void addDots(double y);

    bool built_ = false;
    bool selected_ = false;
    int place_ = 0;
    double margin_ = 0;
    int dotRows_ = 0;
    std::shared_ptr<platform::display::Sprite> details_;
    std::shared_ptr<platform::canvas::GpuTextField> name_;
    std::shared_ptr<platform::canvas::GpuTextField> placeText_;
    std::shared_ptr<platform::display::Image> medal_;
    std::shared_ptr<platform::display::Image> highlight_;
    std::shared_ptr<UserAvatarView> avatar_;
};

}  // namespace zelvo
