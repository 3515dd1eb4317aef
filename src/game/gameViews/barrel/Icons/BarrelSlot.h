#pragma once

#include "gameViews/barrel/Icons/pBarrelSlot.h"

namespace zelvo {

// The static picture icon: the factory's answer for a kind no symbol has. It shows nothing.
class BarrelSlot : public pBarrelSlot {};

}  // namespace zelvo
