#pragma once

#include <memory>
#include <vector>

#include "platform/display/Sprite.h"

namespace zelvo {

class ChakraVO;
class UserChackra;

// A player row's line of chakra icons: one icon per chakra of the list it was given, in the list's
// order, `step` pixels apart. The icon size and the step are shared by every line; each size
// setter makes the step one pixel larger than the size it sets.
class FreandUserChackras : public platform::display::Sprite {
public:
    using ChakraList = std::vector<std::shared_ptr<ChakraVO>>;

    static int chakraWidth() { return width_; }
    static void chakraWidth(int value);
    static int chakraHeight() { return height_; }
    static void chakraHeight(int value);
    // The distance from one icon to the next.
    static int step() { return step_; }

    // Keeps the list and adds the icons missing from the line.
    void initClass(ChakraList chakras);
    // Appends an icon for every chakra of the kept list whose id has none, then lays the line out.
    void updateChackras();
    // Icon i at x = step * i, y 0.
    void chackrasReposition();

    const std::vector<std::shared_ptr<UserChackra>>& icons() const { return icons_; }

    void dispose() override;

private:
    static inline int width_ = 12;
    static inline int height_ = 12;
    static inline int step_ = 13;

    ChakraList chakras_;
    std::vector<std::shared_ptr<UserChackra>> icons_;
};

}  // namespace zelvo
