#pragma once

#include <cstdint>
#include <memory>

#include "platform/display/Sprite.h"

namespace zelvo {
class ExternalImage;
class GlobalChackra;
}  // namespace zelvo

namespace zelvo::scorelist {

// One icon of a row's chakra strip: a 15 by 15 remote picture of the chakra's mini icon, else of
// its icon. The picture stays in the shared cache when the icon goes: other rows show it too.
class Chackra : public platform::display::Sprite {
public:
    static constexpr double SIZE = 15;

    void initClass(const std::shared_ptr<GlobalChackra>& chakra);
    std::int32_t id() const { return id_; }
    const std::shared_ptr<ExternalImage>& picture() const { return picture_; }

    void dispose() override;

private:
    std::int32_t id_ = 0;
    std::shared_ptr<ExternalImage> picture_;
};

}  // namespace zelvo::scorelist
