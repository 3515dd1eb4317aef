#pragma once

namespace zelvo {

// The profile and funds panel. Here: the calls of a login answer and of the spin state machine,
// which do nothing yet.
class UserProfileController {
public:
    virtual ~UserProfileController() = default;
    // The timer line of the first special amulet, and the amulet badge.
    virtual void createAmuletTimer() {}
    virtual void createAmulet() {}
    // The shown silver and points take the stored balances at once, or count to them within 1 s.
    virtual void updateSilver() {}
    virtual void updateZelvo() {}
    virtual void changeSilver() {}
    virtual void changeZelvoWithTimer() {}
};

}  // namespace zelvo
