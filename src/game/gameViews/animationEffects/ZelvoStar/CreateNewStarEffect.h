#pragma once

#include <string>

#include "platform/display/Point.h"

namespace zelvo {

// Makes one star of the type ("blue" or "red") near the point (effect-layer coordinates) on the
// low effect layer, under the flying pictures.
class CreateNewStarEffect {
public:
    CreateNewStarEffect(const std::string& type, const platform::display::Point& point);
};

}  // namespace zelvo
