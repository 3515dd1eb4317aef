#pragma once

#include <cstdint>
#include <memory>

#include "platform/canvas/GpuTextField.h"
#include "gameViews/userProfileAndFunds/TournamentLook.h"
#include "platform/display/Image.h"
#include "utils/GameSprite.h"

namespace zelvo {

// The Zelvo points line: background, icon, "ZELVO" and the number; the flying points aim at its
// icon. It takes the tournament look while a round runs.
class ZelvoInfoView : public GameSprite {
public:
    static constexpr double OFFSET = -10;
    static constexpr std::uint32_t COLOR = 0x6A1E0A;
    static constexpr std::uint32_t TOURNAMENT_COLOR = 0xFF5F0B;

    void initClass();
    // The value label's text.
    void zelvo(std::int32_t value);
    const std::shared_ptr<platform::display::Image>& mIcon() const { return mIcon_; }
    const std::shared_ptr<platform::canvas::GpuTextField>& valueLabel() const { return value_; }
    const std::shared_ptr<platform::canvas::GpuTextField>& captionLabel() const { return caption_; }
    const std::shared_ptr<platform::display::Image>& background() const { return background_; }

    void dispose() override;

private:
    void tournamentLook(bool on);

    std::shared_ptr<platform::display::Image> background_;
    std::shared_ptr<platform::display::Image> mIcon_;
    std::shared_ptr<platform::canvas::GpuTextField> caption_;
    std::shared_ptr<platform::canvas::GpuTextField> value_;
    TournamentLook look_;
};

}  // namespace zelvo
