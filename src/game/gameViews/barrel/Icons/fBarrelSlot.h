#pragma once

#include <memory>
#include <string>

namespace zelvo {

class pBarrelSlot;

// The factory of drum icons.
class fBarrelSlot {
public:
    fBarrelSlot() = delete;
    // A new, empty icon of the class for the symbol's icon kind; the caller adds it to its face
    // and then calls `createNewImg` with the same id.
    static std::shared_ptr<pBarrelSlot> newBarrelSlot(int image_number = 0);
    // The symbol's picture frame or movie name in the icon atlas ("" for an id outside 0..10).
    static const std::string& artName(int image_number);
};

}  // namespace zelvo
