#include "gameViews/barrel/BarrelBack.h"


namespace zelvo {

void BarrelBack::createNewBackground() {
}

}  // namespace zelvo
