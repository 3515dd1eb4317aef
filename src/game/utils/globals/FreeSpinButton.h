#pragma once

#include "utils/globals/StorePackage.h"

namespace zelvo {

// The free-spin purchase offer that a spin answer carries; a store offer like any other.
class FreeSpinButton : public StorePackage {
public:
    explicit FreeSpinButton(const Json& object = nullptr) : StorePackage(object) {}
};

}  // namespace zelvo
