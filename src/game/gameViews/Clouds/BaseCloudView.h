#pragma once

#include <memory>

#include "gameViews/userProfileAndFunds/TournamentLook.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "utils/EmbdedGraphick/TextureEntry.h"

namespace zelvo {

// A banner cloud over the machine: the background picture and, above it, the heading picture.
// It takes no touches. The two clouds differ only in their heading and its x. In the tournament
// skin (a round runs and its pictures are loaded) the background is the tournament's and the
// heading stands higher; the pictures are built again when a round starts or ends.
class BaseCloudView : public platform::display::Sprite {
public:
    static constexpr double HEAD_Y = 43;
    static constexpr double TOURNAMENT_HEAD_Y = 5;

    BaseCloudView(const TextureEntry& head, double headX);
    ~BaseCloudView() override;

    // The tournament skin applies while a round runs and its pictures are loaded.
    static bool tournamentSkin(bool isStarted, bool isLoadedResources);

    // Builds background and heading for the present skin and follows the tournament hub.
    void initClass();
    // Frees background and heading and builds them again for the skin, in that order.
    void rebuild(bool tournamentSkin);
    bool tournament() const { return tournament_; }
    void dispose() override;

    // The pictures (nullptr when the skin's atlas is not loaded).
    const std::shared_ptr<platform::display::Image>& background() const { return background_; }
    const std::shared_ptr<platform::display::Image>& heading() const { return heading_; }

private:
    // The skin that applies now.
    static bool currentSkin();
    void freePictures();

    const TextureEntry& head_;
    double headX_;
    bool tournament_ = false;
    TournamentLook look_;
    std::shared_ptr<platform::display::Image> background_;
    std::shared_ptr<platform::display::Image> heading_;
};

}  // namespace zelvo
