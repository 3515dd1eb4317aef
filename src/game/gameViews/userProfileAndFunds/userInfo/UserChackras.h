#pragma once

#include <memory>
#include <vector>

#include "platform/display/Sprite.h"

namespace zelvo {

class UserChackra;

// The strip of the chakras the player has opened: eight icons to a row, 16 apart. Icons are only
// added, never removed or reordered.
class UserChackras : public platform::display::Sprite {
public:
    static constexpr int PITCH = 16;
    static constexpr int PER_ROW = 8;

    void initClass() {}
    // Adds an icon for every opened chakra (all of the player's list but the last) not shown yet.
    void updateChackras();
    void chackrasReposition();
    const std::vector<std::shared_ptr<UserChackra>>& icons() const { return icons_; }

private:
    std::vector<std::shared_ptr<UserChackra>> icons_;
};

}  // namespace zelvo
