#pragma once

#include <cstdint>
#include <memory>

#include "platform/display/Sprite.h"

namespace zelvo {

class ChakraVO;
class ExternalResourceImage;

// One chakra's mini icon (15 by 15 by default): the chakra's mini picture, else its icon picture.
class UserChackra : public platform::display::Sprite {
public:
    static constexpr const char* LOADED = "loaded";

    void initClass(const std::shared_ptr<ChakraVO>& chakra);
    std::int32_t id() const { return id_; }
    int chakraWidth = 15;
    int chakraHeight = 15;
    const std::shared_ptr<ExternalResourceImage>& picture() const { return picture_; }

    void dispose() override;

private:
    std::int32_t id_ = 0;
    std::shared_ptr<ExternalResourceImage> picture_;
};

}  // namespace zelvo
