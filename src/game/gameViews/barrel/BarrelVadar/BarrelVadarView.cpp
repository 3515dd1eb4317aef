/*
 * Places the drum window and clips it, from its own top left corner, to the line width and
 * kClipHeight.
 */
#include "gameViews/barrel/BarrelVadar/BarrelVadarView.h"

#include "utils/globals/InterfaceMagicVars.h"

namespace zelvo {

namespace {
constexpr double kClipHeight = 800;
}

BarrelVadarView::BarrelVadarView() {
    x(InterfaceMagicVars::BARREL_VADAR_LEFT);
    y(InterfaceMagicVars::BARREL_VADAR_TOP);
    clipRect(platform::display::Rectangle(0, 0, InterfaceMagicVars::BARREL_LINE_WIDTH, kClipHeight));
}

}  // namespace zelvo
