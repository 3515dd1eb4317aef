#pragma once

#include <memory>
#include <string>

#include "platform/canvas/GpuTextField.h"
#include "platform/display/Sprite.h"

namespace zelvo {

class ExternalImage;

// The horoscope at the bottom of a start-bonus window: the sign's picture (when there is an
// address), its first line in gold and the day's text in white under it, both HTML in the
// decorative title font at 17.
class HoroscopePanel : public platform::display::Sprite {
public:
    static constexpr double IMAGE_X = 50;
    static constexpr double IMAGE_Y = 3;
    static constexpr double TEXT_X = 120;
    static constexpr double TEXT_WIDTH = 700;
    static constexpr double LINE_HEIGHT = 30;
    static constexpr double TEXT_HEIGHT = 100;
    static constexpr double TEXT_Y = 29;

    std::string zodiac_image;
    std::string zodiac_description;
    std::string horoscope;

    void initClass();

    const std::shared_ptr<ExternalImage>& signPicture() const { return image_; }
    const std::shared_ptr<platform::canvas::GpuTextField>& descriptionField() const { return description_; }
    const std::shared_ptr<platform::canvas::GpuTextField>& horoscopeField() const { return text_; }

    void dispose() override;

private:
    std::shared_ptr<ExternalImage> image_;
    std::shared_ptr<platform::canvas::GpuTextField> description_;
    std::shared_ptr<platform::canvas::GpuTextField> text_;
};

}  // namespace zelvo
