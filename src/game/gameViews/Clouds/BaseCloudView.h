#pragma once

#include <memory>
#include <string>

#include "platform/display/Sprite.h"

namespace zelvo {

// A banner cloud over the machine: the background picture and, above it, the heading picture.
// It takes no touches. The two clouds differ only in their heading and its x.
class BaseCloudView : public platform::display::Sprite {
public:
    static constexpr const char* FREE_SPEENS_CLOUD = "game_freespins_cloud_bg.png";
    static constexpr const char* TOURNAMENT_FREE_SPIN_CLUD_BG = "tour_game_freespins_cloud_bg.png";
    static constexpr double HEAD_Y = 43;
    static constexpr double TOURNAMENT_HEAD_Y = 5;
    // The width the screen's layout expects of the background.
    static constexpr double CLOUD_WIDTH = 654;
    static constexpr double CLOUD_HEIGHT = 150;

    BaseCloudView(std::string headName, double headX);

    // The tournament skin applies while a round runs and its pictures are loaded.
    static bool tournamentSkin(bool isStarted, bool isLoadedResources);

    // Builds background and heading for the skin.
    void initClass(bool tournamentSkin = false);
    // Frees background and heading and builds them again for the skin, in that order.
    void rebuild(bool tournamentSkin);
    void dispose() override;

    const std::shared_ptr<platform::display::Sprite>& background() const { return background_; }
    const std::shared_ptr<platform::display::Sprite>& heading() const { return heading_; }

private:
    void freePictures();

    std::string headName_;
    double headX_;
    std::shared_ptr<platform::display::Sprite> background_;
    std::shared_ptr<platform::display::Sprite> heading_;
};

}  // namespace zelvo
