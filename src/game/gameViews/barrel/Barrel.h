#pragma once

namespace zelvo {

// The slot machine on the game screen. Here: the redraw of the drums from the stored reel window.
class Barrel {
public:
    virtual ~Barrel() = default;
    virtual void updateVadar() {}
};

}  // namespace zelvo
