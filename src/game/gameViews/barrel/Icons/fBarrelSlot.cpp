#include "gameViews/barrel/Icons/fBarrelSlot.h"

#include "gameViews/barrel/Icons/pBarrelSlot.h"

namespace zelvo {

std::shared_ptr<pBarrelSlot> fBarrelSlot::newBarrelSlot(int) { return std::make_shared<pBarrelSlot>(); }

}  // namespace zelvo
