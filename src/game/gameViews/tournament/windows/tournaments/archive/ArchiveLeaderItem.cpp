/*
 * Makes the number fields of an archive row as decimal text 6 px below the row's top margin; their
 * x is not set here.
 */
#include "gameViews/tournament/windows/tournaments/archive/ArchiveLeaderItem.h"

#include <string>

#include "platform/canvas/Fonts.h"

namespace zelvo {

std::shared_ptr<platform::canvas::GpuTextField> ArchiveLeaderItem::figure(std::int32_t value, std::uint32_t color) const {
    auto text = std::make_shared<platform::canvas::GpuTextField>(140, 44, std::to_string(value),
                                                                 platform::canvas::Fonts::TITLE, 34, color, true);
    text->y(topMargin() + 6);
    return text;
}

}  // namespace zelvo
