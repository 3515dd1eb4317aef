#pragma once

#include <memory>

#include "platform/display/Scale9Image.h"
#include "platform/display/Sprite.h"

namespace zelvo {

class VerticalLine;

// What lies under a friend list of the gift windows: the nine-slice field 10 pixels larger than
// the list (5 on every side) and the two column lines, 197 and 402 pixels from its left edge.
class FriendsListBack : public platform::display::Sprite {
public:
    static constexpr double INSET = 5;
    static constexpr double LINE_1 = 197;
    static constexpr double LINE_2 = 402;

    // Creates the field and its two column lines on the first call; sizes them on every call.
    void draw(double width, double height);

    const std::shared_ptr<platform::display::Scale9Image>& field() const { return field_; }

    void dispose() override;

private:
    std::shared_ptr<platform::display::Scale9Image> field_;
    std::shared_ptr<VerticalLine> line1_;
    std::shared_ptr<VerticalLine> line2_;
    double height_ = -1;
};

}  // namespace zelvo
