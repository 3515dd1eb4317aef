#pragma once

#include <memory>
#include <string>

#include "platform/display/Sprite.h"

namespace platform::canvas {
class GpuTextField;
}
namespace platform::display {
class Image;
}

namespace zelvo {

class ExternalResourceImage;

// "In chain with" and a player's partner: the chain icon (32 x 24) on the left, the title right of
// it (200 px wide, its height following its text), and on the line under the title the partner's
// picture (20 x 20) and his name, shortened to 130 px with "...".
class inChainComponent : public platform::display::Sprite {
public:
    static constexpr const char* TITLE = "In chain with ";
    static constexpr double ICON_WIDTH = 32;
    static constexpr double ICON_HEIGHT = 24;
    static constexpr double TEXT_X = 36;
    static constexpr double TITLE_WIDTH = 200;
    static constexpr double AVATAR_SIZE = 20;
    static constexpr double NAME_MAX_WIDTH = 130;

    // The title with `name` after it, the name line (empty) and the picture's place.
    void createText(const std::string& name);
    // The partner's name on the name line, shortened again to 130 px.
    void text(const std::string& name);
    // Loads the partner's picture from its address.
    void opponentAvatar(const std::string& url);

    const std::shared_ptr<platform::canvas::GpuTextField>& title() const { return title_; }
    const std::shared_ptr<platform::canvas::GpuTextField>& nameField() const { return name_; }
    const std::shared_ptr<ExternalResourceImage>& avatar() const { return avatar_; }

    void dispose() override;

private:
    double lineY() const;

    std::shared_ptr<platform::display::Image> icon_;
    std::shared_ptr<platform::canvas::GpuTextField> title_;
    std::shared_ptr<platform::canvas::GpuTextField> name_;
    std::shared_ptr<ExternalResourceImage> avatar_;
};

}  // namespace zelvo
