#pragma once

#include <memory>
#include <vector>

#include "platform/display/Sprite.h"

namespace zelvo {

class WinLineImg;

// The layer of win-line pictures over the drums, in the order they were made.
class WinLines : public platform::display::Sprite {
public:
    WinLines();

    const std::vector<std::shared_ptr<WinLineImg>>& lines() const { return lines_; }

    // A hidden, fully transparent picture of the line, on top of the layer.
    void newLine(int line);
    // Every picture shows and blinks.
    void finalAnimationLines();
    // Removes every picture.
    void deletAllLines();

    void dispose() override;

private:
    std::vector<std::shared_ptr<WinLineImg>> lines_;
};

}  // namespace zelvo
