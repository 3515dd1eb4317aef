#pragma once

#include <cstdint>

namespace zelvo {

// Adds silver to the current player for the popups that give or take it. Showing the new balance
// is the profile panel's: the game screen refreshes it after these calls.
class SilverController {
public:
    SilverController() = default;

    // The current player's silver balance (0 before the first login).
    static std::int32_t silver();

    // Adds the amount (negative to take) to the current player's silver balance.
    void userAddSilver(std::int32_t amount);
    // Adds the amount the same way, for a balance that the panel counts up to over one second.
    void changeSilver(std::int32_t amount);
};

}  // namespace zelvo
