#pragma once

#include <cstdint>
#include <memory>

#include "platform/canvas/GpuTextField.h"
#include "gameViews/userProfileAndFunds/TournamentLook.h"
#include "platform/display/Image.h"
#include "utils/GameSprite.h"

namespace zelvo {

class SmallButton;

// The silver line: background, icon, "SILVER", the number, the "BUY" button and, on one view in
// two, the percent badge over it. Both the button and the badge open the silver shop.
class SilverInfoView : public GameSprite {
public:
    static constexpr double OFFSET = -10;
    static constexpr std::uint32_t CAPTION_COLOR = 0x61524B;
    static constexpr std::uint32_t VALUE_COLOR = 0x616161;
    static constexpr std::uint32_t TOURNAMENT_COLOR = 0xCECDCB;
    static constexpr const char* BUY_LABEL = "BUY";

    // Builds the line; `showPercent` decides the badge (a coin toss when not given).
    void initClass(int showPercent = -1);
    // The value label's text.
    void silver(std::int32_t value);

    const std::shared_ptr<platform::canvas::GpuTextField>& valueLabel() const { return value_; }
    const std::shared_ptr<platform::canvas::GpuTextField>& captionLabel() const { return caption_; }
    const std::shared_ptr<platform::display::Image>& background() const { return background_; }
    const std::shared_ptr<SmallButton>& buyButton() const { return buyButton_; }
    const std::shared_ptr<platform::display::Image>& percentBadge() const { return percent_; }
    bool percentShown() const { return percentShown_; }

    void dispose() override;

private:
    void createBuyButton(bool tournament);
    // The hand cursor while the pointer is over the shown badge.
    void badgeCursor(bool hand);
    void tournamentLook(bool on);
    void buySilver();

    std::shared_ptr<platform::display::Image> background_;
    std::shared_ptr<platform::display::Image> icon_;
    std::shared_ptr<platform::canvas::GpuTextField> caption_;
    std::shared_ptr<platform::canvas::GpuTextField> value_;
    std::shared_ptr<SmallButton> buyButton_;
    std::shared_ptr<platform::display::Image> percent_;
    bool percentShown_ = false;
    bool badgeCursor_ = false;
    TournamentLook look_;
};

}  // namespace zelvo
