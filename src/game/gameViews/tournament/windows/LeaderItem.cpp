/*
 * Makes the text field of one figure in a row, in the caller's colour and set 8 down; its x is
 * left to the caller.
 */
#include "gameViews/tournament/windows/LeaderItem.h"

#include <string>

#include "platform/canvas/Fonts.h"

namespace zelvo {

std::shared_ptr<platform::canvas::GpuTextField> LeaderItem::figure(std::int32_t value, std::uint32_t color) const {
    auto text = std::make_shared<platform::canvas::GpuTextField>(100, 46, std::to_string(value),
                                                                 platform::canvas::Fonts::TITLE, 37, color);
    text->y(8);
    return text;
}

}  // namespace zelvo
