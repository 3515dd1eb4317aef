#pragma once

#include <memory>

#include "gameViews/TopButtonPanel/TopMenuButton.h"
#include "platform/display/Sprite.h"

namespace zelvo {

// The top panel's score-board button, with a medal for each top-three place of the player (day,
// week, all time, friends, in that order), the row centred on one point whatever its length.
// Disabled, it takes no touch and hides its medals.
class ZelvoBoardButton : public TopMenuButton {
public:
    static const Skin& BASE_SKIN();
    static const Skin& TOURNAMENT_SKIN();
    static constexpr double MEDAL_PITCH = 12;
    static constexpr double MEDAL_Y = 30;
    // The point the medal row is centred on.
    static constexpr double ROW_CENTRE = 55;

    ZelvoBoardButton();

    // Rebuilds the medals from the player's places as they stand.
    void updatePlaces();
    void resonseMyPlaces() { updatePlaces(); }

    using TopMenuButton::isEnabled;
    void isEnabled(bool on) override;

    const std::shared_ptr<platform::display::Sprite>& medals() const { return medals_; }
    int count() const { return count_; }

protected:
    const Skin& normalSkin() const override { return BASE_SKIN(); }
    const Skin& roundSkin() const override { return TOURNAMENT_SKIN(); }

private:
    std::shared_ptr<platform::display::Sprite> medals_;
    int count_ = 0;
};

}  // namespace zelvo
