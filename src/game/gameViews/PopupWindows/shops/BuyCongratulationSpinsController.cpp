/*
 * Supplies only the unit word for the inherited count line.
 */
#include "gameViews/PopupWindows/shops/BuyCongratulationSpinsController.h"

namespace zelvo {

void BuyCongratulationSpinsController::createInfo() { createCountInfo("spins"); }

}  // namespace zelvo
