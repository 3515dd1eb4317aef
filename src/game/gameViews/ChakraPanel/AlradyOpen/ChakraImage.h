#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "utils/baseComponents/TouchedSprite/TouchedSprite.h"

namespace platform::canvas {
class GpuTextField;
}

namespace zelvo {

class ChakraVO;
class ExternalResourceImage;

// One opened chakra in the panel's column: its icon at (0, 0) and its name at (65, 20) in the
// chakra's colour. A tap opens the chakra's info popup.
class ChakraImage : public TouchedSprite {
public:
    static constexpr double sTextX = 65;
    static constexpr double sTextY = 20;
    // Where the info popup opens, from the entry's origin.
    static constexpr double POPUP_X = 35;
    static constexpr double POPUP_Y = 15;

    void initClass(const std::shared_ptr<ChakraVO>& chakra);

    std::int32_t id() const { return mId; }
    const std::shared_ptr<ChakraVO>& chackra() const { return chackra_; }
    void textVisible(bool on);
    void textX(double v);
    void textY(double v);
    const std::shared_ptr<platform::canvas::GpuTextField>& text() const { return mText; }
    const std::shared_ptr<ExternalResourceImage>& picture() const { return picture_; }

    void click() override;
    void dispose() override;

private:
    std::shared_ptr<ChakraVO> chackra_;
    std::int32_t mId = 0;
    std::string mName;
    std::shared_ptr<ExternalResourceImage> picture_;
    std::shared_ptr<platform::canvas::GpuTextField> mText;
};

}  // namespace zelvo
