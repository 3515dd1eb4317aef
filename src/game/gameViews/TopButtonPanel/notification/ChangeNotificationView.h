#pragma once

#include <memory>

#include "platform/canvas/GpuTextField.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"

namespace zelvo {

// The daily-place badge: its background, the two-line caption, the up and down arrows and the
// place label, added in that order. The model fills and lays them out.
class ChangeNotificationView : public platform::display::Sprite {
public:
    static constexpr double CAPTION_WIDTH = 107;

    // Builds them; the badge starts hidden and fully transparent.
    void init();

    const std::shared_ptr<platform::display::Image>& background() const { return background_; }
    const std::shared_ptr<platform::canvas::GpuTextField>& caption() const { return caption_; }
    const std::shared_ptr<platform::display::Image>& arrowTop() const { return arrowTop_; }
    const std::shared_ptr<platform::display::Image>& arrowBotom() const { return arrowBotom_; }
    const std::shared_ptr<platform::canvas::GpuTextField>& value() const { return value_; }

private:
    std::shared_ptr<platform::display::Image> background_;
    std::shared_ptr<platform::canvas::GpuTextField> caption_;
    std::shared_ptr<platform::display::Image> arrowTop_;
    std::shared_ptr<platform::display::Image> arrowBotom_;
    std::shared_ptr<platform::canvas::GpuTextField> value_;
};

}  // namespace zelvo
