/*
 * Supplies only the unit word for the inherited count line.
 */
#include "gameViews/PopupWindows/shops/BuyCongratulationX5Controller.h"

namespace zelvo {

void BuyCongratulationX5Controller::createInfo() { createCountInfo("silver"); }

}  // namespace zelvo
