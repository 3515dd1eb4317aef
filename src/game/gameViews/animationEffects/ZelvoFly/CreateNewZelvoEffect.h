#pragma once

#include <memory>
#include <string>

namespace zelvo {

class BarrelSlotShaft;

// Starts one scatter point's flight from a drum face to the points counter, or queues it while
// another left less than 500 ms ago. This form draws no flight: each point lands 1250 ms after
// it leaves, adds one to the footer's points won in the spin, and the last one to land tells the
// game screen that the points effect has ended.
class CreateNewZelvoEffect {
public:
    static constexpr const char* BLUE = "blue";
    static constexpr const char* RED = "red";
    static constexpr int TIME_BETWEEN_GENERATION = 500;
    static constexpr int TIME_TO_LAND = 1250;

    CreateNewZelvoEffect(const std::shared_ptr<BarrelSlotShaft>& face, int direction, const std::string& type);

    // True when no flight waits to leave.
    static bool lastZelvo();
    // Flights that left and have not landed.
    static int flying();
};

}  // namespace zelvo
