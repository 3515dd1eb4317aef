#pragma once

#include <functional>
#include <memory>

#include "platform/core/EventDispatcher.h"
#include "platform/display/Sprite.h"

namespace platform::canvas {
class GpuTextField;
}
namespace platform::display {
class DisplayObject;
}

namespace zelvo {

class ChakraVO;
class ExternalResourceImage;
class SmallWindowCloseButton;

// The info popup of a chakra, 330 by 245: the people-popup background, the close button at
// (297, 5), the chakra's icon at (18, 20), its name in its colour at (75, 33) and its description
// at (24, 83). The close button runs the close callback; nothing else closes it.
class BaseChakraPopup : public platform::display::Sprite {
public:
    static constexpr double mCurrentWidth = 330;
    static constexpr double mCurrentHeight = 245;
    static constexpr std::uint32_t DESCRIPTION_COLOR = 0x9A6C5A;

    void initClass(const std::shared_ptr<ChakraVO>& chakra);
    void closeEvent(std::function<void()> callback) { mCloseEvent = std::move(callback); }
    void closeClick();

    const std::shared_ptr<ChakraVO>& chakra() const { return chakra_; }
    const std::shared_ptr<SmallWindowCloseButton>& closeButton() const { return close_; }
    const std::shared_ptr<platform::canvas::GpuTextField>& nameText() const { return name_; }
    const std::shared_ptr<platform::canvas::GpuTextField>& descriptionText() const { return description_; }
    const std::shared_ptr<ExternalResourceImage>& picture() const { return picture_; }

    void dispose() override;

private:
    std::shared_ptr<ChakraVO> chakra_;
    std::function<void()> mCloseEvent;
    std::shared_ptr<platform::display::DisplayObject> background_;
    std::shared_ptr<SmallWindowCloseButton> close_;
    platform::core::ListenerId closeListener_ = 0;
    std::shared_ptr<ExternalResourceImage> picture_;
    std::shared_ptr<platform::canvas::GpuTextField> name_;
    std::shared_ptr<platform::canvas::GpuTextField> description_;
};

}  // namespace zelvo
