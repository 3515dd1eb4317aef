#pragma once

#include "gameViews/Bonus/reels/ProtoReel.h"

namespace zelvo {

// The cover over the wheels ("reelbonus_cover.png"), centred and drawn as one cached picture; it
// never turns.
class ReelCover : public ProtoReel {
public:
    void initClass() override;
};

}  // namespace zelvo
