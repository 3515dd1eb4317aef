#pragma once

#include <memory>
#include <string>

namespace zelvo {

class BarrelSlotShaft;

// Starts one scatter point's flight from a drum face of the result window to the points line of
// the profile panel, or queues it while another left less than 500 ms ago: the points of a spin
// leave 500 ms apart, in the order they were handed over.
class CreateNewZelvoEffect {
public:
    static constexpr int TIME_BETWEEN_GENERATION = 500;

    // `type` is the picture, "blue" or "red"; the drum's direction is kept with a waiting flight
    // and not used.
    CreateNewZelvoEffect(const std::shared_ptr<BarrelSlotShaft>& face, int direction, const std::string& type);

    // True when no flight waits to leave.
    static bool lastZelvo();
    // Flights that left and have not landed.
    static int flying();
    // Forgets the waiting flights, the spacing timer and the count of flights under way.
    static void reset();
};

}  // namespace zelvo
