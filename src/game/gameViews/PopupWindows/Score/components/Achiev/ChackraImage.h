#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/canvas/GpuTextField.h"
#include "platform/display/Sprite.h"

namespace zelvo {
class ChakraVO;
class ExternalResourceImage;
class TouchInjector;
}  // namespace zelvo

namespace zelvo::achiev {

// One opened chakra of the achievements grid: its big picture, 120 by 120, with its name under
// it in the chakra's colour, and the hand cursor while the pointer is over it. A touch that ends on it dispatches "triggered" (not bubbling) with
// the chakra record.
class ChackraImage : public platform::display::Sprite {
public:
    static constexpr const char* TRIGGERED = "triggered";
    static constexpr double SIZE = 120;
    static constexpr double sTextX = 0;
    static constexpr double sTextY = 120;

    void initClass(const std::shared_ptr<ChakraVO>& chakra);
    std::int32_t id() const { return mId; }
    const std::string& name() const { return mName; }
    const std::shared_ptr<ChakraVO>& chakra() const { return mChakra; }
    void textVisible(bool on);
    const std::shared_ptr<ExternalResourceImage>& picture() const { return mPicture; }
    const std::shared_ptr<platform::canvas::GpuTextField>& text() const { return mText; }

    void dispose() override;

private:
    std::shared_ptr<ChakraVO> mChakra;
    std::int32_t mId = 0;
    std::string mName;
    std::shared_ptr<ExternalResourceImage> mPicture;
    std::shared_ptr<platform::canvas::GpuTextField> mText;
    std::shared_ptr<TouchInjector> mTouch;
};

}  // namespace zelvo::achiev
