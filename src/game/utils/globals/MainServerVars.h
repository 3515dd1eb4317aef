#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/json/Json.h"

namespace zelvo {

using Json = platform::json::Json;

class BonusVO;
class FreeSpinButton;
class Player;
class Scores;
class ShopGlobal;
class WinningCombination;
class ZelvoReel;

// The static model of the session, beside the event-driven one: nothing here announces a
// change, readers fetch the current value when they need it. Everything exists from the start
// of the program; `user` and `scores` are made on first use and never replaced.
class MainServerVars {
public:
    // The reel window: element d (drum 0 to 4) lists the symbol ids of cells 0 to 2 of drum d.
    using Vadar = std::vector<std::vector<std::int32_t>>;
    using WinningCombinations = std::vector<std::shared_ptr<WinningCombination>>;

    MainServerVars() = delete;

    static Player& user();
    static Scores& scores();
    static const std::shared_ptr<ShopGlobal>& shop();
    static void shop(std::shared_ptr<ShopGlobal> value);

    static const Vadar& vadar();
    static void vadar(Vadar value);
    // Builds the reel window from the three lines of five symbols "fistLine", "secondLine" and
    // "thirdLine": cell 0 of drum d is element d of "thirdLine", cell 1 of "secondLine", cell 2
    // of "fistLine". Lines that are missing or short leave their cells out.
    static Vadar buildVadar(const Json& lines);
    // The symbol id in that cell of that drum, or -1 when the window or the cell is empty.
    static std::int32_t getSlotName(int drum, int cell);

    static const WinningCombinations& winningCombinations();
    static void winningCombinations(WinningCombinations value);

    static bool storm();
    static void storm(bool value);

    // Never none: without a held result an empty one (wheels 1 and 8) is made, kept and given.
    static std::shared_ptr<ZelvoReel> zelvoReel();
    static void zelvoReel(std::shared_ptr<ZelvoReel> value);

    // The direction of the spin in progress (-1 or +1); NaN before the first spin.
    static double barrelRotation();
    static void barrelRotation(double value);

    static std::int32_t bankrupt_bonus();
    static void bankrupt_bonus(std::int32_t value);
    static std::int32_t bankruptBonus() { return bankrupt_bonus(); }
    static std::int32_t balance_bonus();
    static void balance_bonus(std::int32_t value);
    static std::int32_t balanceBonus() { return balance_bonus(); }

    // The free-spin offer of the last spin answer; the setter always builds a new offer.
    static std::shared_ptr<FreeSpinButton> free_spin_button();
    static void free_spin_button(const Json& value);
    static std::shared_ptr<FreeSpinButton> freeSpinButton() { return free_spin_button(); }

    static const std::shared_ptr<BonusVO>& start_bonus();
    static void start_bonus(std::shared_ptr<BonusVO> value);

    static const std::string& APP_URL();
    static void APP_URL(std::string value);
    static const std::string& APP_NAMESPACE();
    static void APP_NAMESPACE(std::string value);
    static const std::string& FB_ACCESS_TOKEN();
    static void FB_ACCESS_TOKEN(std::string value);
    static std::int32_t FlashVersion();
    static void FlashVersion(std::int32_t value);

    // The development namespace of the social-network app, until the launch parameters give one.
    static constexpr const char* DEFAULT_APP_NAMESPACE = "zelvo-dev";
};

}  // namespace zelvo
