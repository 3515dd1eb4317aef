#pragma once

#include "utils/baseComponents/touch/TouchSprite.h"

namespace zelvo {

// A player row's display container: it reports a tap (a touch that ends within 500 ms of its
// start, only while touchable) to its touch callback and shows the hand cursor while a mouse is
// over it.
class PlayerView : public TouchSprite {
public:
    PlayerView();

    bool useHandCursor() const { return handCursor_; }
    void useHandCursor(bool on) { handCursor_ = on; }

    void dispose() override;

private:
    void showCursor(bool hand);

    bool handCursor_ = false;
    bool cursorShown_ = false;
};

}  // namespace zelvo
