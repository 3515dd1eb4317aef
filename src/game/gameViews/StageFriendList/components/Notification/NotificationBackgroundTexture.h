#pragma once

#include "utils/EmbdedGraphick/TextureEntry.h"

namespace zelvo {

// Hands out the row notices' backgrounds in turn: blue, red, yellow while no tournament round
// runs; red, blue while one runs with the tournament atlases loaded. One turn counter serves
// both sets and every notice of every row, so two bubbles made one after the other differ, and
// a change of set goes on counting.
class NotificationBackgroundTexture {
public:
    NotificationBackgroundTexture() = delete;

    // The entry of the next background.
    static TextureEntry getTexture();

    // The turn counter: the index of the next background within its set (before wrapping).
    static int turn() { return turn_; }
    // Starts the turns over, as at the start of the run.
    static void reset() { turn_ = 0; }

private:
    static inline int turn_ = 0;
};

}  // namespace zelvo
