#include "gameViews/barrel/BarrelFront.h"


namespace zelvo {

void BarrelFront::createNewFront() {
}

}  // namespace zelvo
