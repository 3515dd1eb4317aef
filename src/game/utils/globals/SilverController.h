#pragma once

#include <cstdint>

namespace zelvo {

// Adds silver to the current player for the popups that give or take it, and has the profile
// panel show the new balance.
class SilverController {
public:
    SilverController() = default;

    // The current player's silver balance (0 before the first login).
    static std::int32_t silver();

    // Adds the amount (negative to take) to the current player's silver balance; the profile
    // panel shows the new balance at once.
    void userAddSilver(std::int32_t amount);
    // Adds the amount the same way; the profile panel counts to the new balance over one second.
    void changeSilver(std::int32_t amount);
};

}  // namespace zelvo
