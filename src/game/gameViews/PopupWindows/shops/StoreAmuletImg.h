#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "utils/baseComponents/TouchedSprite/TouchedSprite.h"

namespace zelvo {

class ExternalResourceImage;

// An amulet's picture, loaded from its full address; a tap, when clickable, opens the amulet
// store at that amulet ({"clickAmuletId": id}).
class StoreAmuletImg : public TouchedSprite {
public:
    StoreAmuletImg(const std::string& iconPath, std::int32_t id, bool clickable = true);

    std::int32_t id() const { return id_; }
    const std::shared_ptr<ExternalResourceImage>& picture() const { return picture_; }

    void click() override;
    void dispose() override;

private:
    std::int32_t id_;
    bool clickable_;
    std::shared_ptr<ExternalResourceImage> picture_;
};

}  // namespace zelvo
