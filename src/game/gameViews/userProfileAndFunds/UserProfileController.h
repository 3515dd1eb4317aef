#pragma once

namespace zelvo {

// The profile and funds panel. Here: the calls of a login answer, which do nothing yet.
class UserProfileController {
public:
    virtual ~UserProfileController() = default;
    // The timer line of the first special amulet, and the amulet badge.
    virtual void createAmuletTimer() {}
    virtual void createAmulet() {}
};

}  // namespace zelvo
