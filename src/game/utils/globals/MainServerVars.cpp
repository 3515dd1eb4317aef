/*
 * Keeps the state shared across the game, such as the player, the scores, the shop, the last reel
 * window and the application settings, behind static getters and setters. All of it is in one
 * Fields object that is built at the first access and lives until the program ends. Some getters
 * hand out references into that object, so a later write shows through them, while others return a
 * copy of the pointer. buildVadar only converts a server answer; the caller has to store its
 * result through vadar(value) before getSlotName can see it.
 */
#include "utils/globals/MainServerVars.h"

#include <cmath>

#include "utils/globals/BonusVO.h"
#include "utils/globals/FreeSpinButton.h"
#include "utils/globals/Scores.h"
#include "utils/globals/ShopGlobal.h"
#include "utils/globals/WinningCombination.h"
#include "utils/globals/ZelvoReel.h"
#include "utils/globals/user/Player.h"

namespace zelvo {

namespace pj = platform::json;

namespace {

// The class-level fields, made together on first use.
struct Fields {
    Player user;
    Scores scores;
    // Starts as an object and its setter ignores null, so callers can use the shop without a test.
    std::shared_ptr<ShopGlobal> shop = std::make_shared<ShopGlobal>();
    MainServerVars::Vadar vadar;
    MainServerVars::WinningCombinations winningCombinations;
    bool storm = false;
    std::shared_ptr<ZelvoReel> zelvoReel;
    // NaN marks a rotation not yet written. It compares unequal even to itself, so test it with
    // std::isnan.
    double barrelRotation = std::nan("");
    std::int32_t bankrupt_bonus = 0;
    std::int32_t balance_bonus = 0;
    std::shared_ptr<FreeSpinButton> free_spin_button;
    std::shared_ptr<BonusVO> start_bonus;
    std::string APP_URL;
    std::string APP_NAMESPACE = MainServerVars::DEFAULT_APP_NAMESPACE;
    std::string FB_ACCESS_TOKEN;
    std::int32_t FlashVersion = 0;
};

Fields& fields() {
    // A local static is built on first use, so code that runs during static initialisation can
    // already call the getters. Its construction is thread-safe; later reads and writes of the
    // members are not locked.
    static Fields f;
    return f;
}

}  // namespace

// The reference is mutable: callers change the shared player and scores in place, without a
// setter.
Player& MainServerVars::user() { return fields().user; }
Scores& MainServerVars::scores() { return fields().scores; }
const std::shared_ptr<ShopGlobal>& MainServerVars::shop() { return fields().shop; }
void MainServerVars::shop(std::shared_ptr<ShopGlobal> value) {
    if (value) fields().shop = std::move(value);
}

const MainServerVars::Vadar& MainServerVars::vadar() { return fields().vadar; }
void MainServerVars::vadar(Vadar value) { fields().vadar = std::move(value); }

MainServerVars::Vadar MainServerVars::buildVadar(const Json& lines) {
    static constexpr int kDrums = 5;
    // Cell c of a drum comes from this line.
    static constexpr const char* kLineOfCell[] = {"thirdLine", "secondLine", "fistLine"};
    Vadar window(kDrums);
    // The lines are read from third to first, so a drum's cell 0 comes from thirdLine. With
    // fistLine 1..5, secondLine 6..10 and thirdLine 11..15, drum 0 becomes {11, 6, 1}.
    for (const char* key : kLineOfCell) {
        const Json* line = pj::find(lines, key);
        for (int d = 0; d < kDrums; ++d) {
            // A missing, short or non-array line adds no cell, so a drum can hold fewer than
            // three. The window still has five drums.
            if (line && line->is_array() && static_cast<std::size_t>(d) < line->size())
                window[d].push_back(pj::toInt((*line)[d]));
        }
    }
    return window;
}

std::int32_t MainServerVars::getSlotName(int drum, int cell) {
    const Vadar& window = fields().vadar;
    // Negative indexes are refused before the casts to an unsigned type. The window is empty until
    // first written, so early calls also get -1.
    if (drum < 0 || cell < 0 || static_cast<std::size_t>(drum) >= window.size()) return -1;
    const auto& cells = window[drum];
    if (static_cast<std::size_t>(cell) >= cells.size()) return -1;
    return cells[cell];
}

const MainServerVars::WinningCombinations& MainServerVars::winningCombinations() {
    return fields().winningCombinations;
}
void MainServerVars::winningCombinations(WinningCombinations value) { fields().winningCombinations = std::move(value); }

bool MainServerVars::storm() { return fields().storm; }
void MainServerVars::storm(bool value) { fields().storm = value; }

std::shared_ptr<ZelvoReel> MainServerVars::zelvoReel() {
    auto& reel = fields().zelvoReel;
    // Made on demand and stored, so later callers share the same reel. Setting null therefore
    // works as a reset: the next read creates a fresh one from an empty object.
    if (!reel) reel = std::make_shared<ZelvoReel>(Json::object());
    return reel;
}
void MainServerVars::zelvoReel(std::shared_ptr<ZelvoReel> value) { fields().zelvoReel = std::move(value); }

double MainServerVars::barrelRotation() { return fields().barrelRotation; }
void MainServerVars::barrelRotation(double value) { fields().barrelRotation = value; }

std::int32_t MainServerVars::bankrupt_bonus() { return fields().bankrupt_bonus; }
void MainServerVars::bankrupt_bonus(std::int32_t value) { fields().bankrupt_bonus = value; }
std::int32_t MainServerVars::balance_bonus() { return fields().balance_bonus; }
void MainServerVars::balance_bonus(std::int32_t value) { fields().balance_bonus = value; }

std::shared_ptr<FreeSpinButton> MainServerVars::free_spin_button() { return fields().free_spin_button; }
void MainServerVars::free_spin_button(const Json& value) {
    // Builds an offer from whatever value arrives, null included, so the pointer is null only
    // before the first write.
    fields().free_spin_button = std::make_shared<FreeSpinButton>(value);
}

// Can be null, unlike the shop. The base pointer may hold a derived bonus such as DailyBonusVO,
// whose own members need a cast.
const std::shared_ptr<BonusVO>& MainServerVars::start_bonus() { return fields().start_bonus; }
void MainServerVars::start_bonus(std::shared_ptr<BonusVO> value) { fields().start_bonus = std::move(value); }

// The text getters return references to the stored strings; copy the text if it must outlast the
// next write.
const std::string& MainServerVars::APP_URL() { return fields().APP_URL; }
void MainServerVars::APP_URL(std::string value) { fields().APP_URL = std::move(value); }
const std::string& MainServerVars::APP_NAMESPACE() { return fields().APP_NAMESPACE; }
void MainServerVars::APP_NAMESPACE(std::string value) { fields().APP_NAMESPACE = std::move(value); }
const std::string& MainServerVars::FB_ACCESS_TOKEN() { return fields().FB_ACCESS_TOKEN; }
void MainServerVars::FB_ACCESS_TOKEN(std::string value) { fields().FB_ACCESS_TOKEN = std::move(value); }
std::int32_t MainServerVars::FlashVersion() { return fields().FlashVersion; }
void MainServerVars::FlashVersion(std::int32_t value) { fields().FlashVersion = value; }

}  // namespace zelvo
