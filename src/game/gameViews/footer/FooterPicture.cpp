/*
 * Wraps a coloured Quad of the given size in a Sprite. The frame name and the touch setting go on
 * the returned holder, not on the rectangle inside it.
 */
#include "gameViews/footer/FooterPicture.h"

#include "platform/display/Quad.h"

namespace zelvo {

std::shared_ptr<platform::display::Sprite> FooterPicture::make(const std::string& frame, double width, double height,
                                                               std::uint32_t color) {
    auto holder = std::make_shared<platform::display::Sprite>();
    holder->name(frame);
    holder->touchable(false);
    holder->addChild(std::make_shared<platform::display::Quad>(width, height, color));
    return holder;
}

}  // namespace zelvo
