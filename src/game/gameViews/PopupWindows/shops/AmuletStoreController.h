#pragma once

#include <cstdint>

namespace zelvo {

// The amulet store window's controller. While a store is open it is reachable as `amuletStore`,
// so that the state can tell it of amulets whose time has run out.
class AmuletStoreController {
public:
    AmuletStoreController();
    virtual ~AmuletStoreController();
    AmuletStoreController(const AmuletStoreController&) = delete;
    AmuletStoreController& operator=(const AmuletStoreController&) = delete;

    // The open store, or null while none is open.
    static AmuletStoreController* amuletStore();

    // A special amulet of the current player with that id has expired.
    virtual void timeIsOver(std::int32_t id);
};

}  // namespace zelvo
