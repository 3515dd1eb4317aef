#pragma once

#include <cstdint>

#include "platform/json/Json.h"

namespace zelvo {

// Sends this player's spin notices on the live channel, for the friend rows of the other
// players' clients: the bonus-wheel win, the big win, the points balance, and a new chakra.
// The values go out as the spin answer holds them.
class NotificationController {
public:
    // The silver win from which a spin is a big win.
    static constexpr double BIG_WIN = 100;

    NotificationController() = delete;

    // The notices of one spin answer (its data), in this order: "zelvo_reel_win" with the
    // bonus-wheel result when there is one, "big_win" when the silver win is at least 100,
    // "zelvo_balance_change" when the answer carries a points win (0 included).
    static void vadar(const platform::json::Json& data);
    // "chakra_open" for the chakra just reached.
    static void chakra(std::int32_t id);
};

}  // namespace zelvo
