/*
 * Places one face by its angle and picks its symbol. Each change of angle goes through angle(),
 * which notices the turn from the shown to the hidden half and swaps the symbol there, out of
 * sight. The symbol is also written to the Symbols map shared with the other faces, and
 * randomDraw() counts that map to keep its caps, so a face must keep its own entry up to date.
 */
#include "gameViews/barrel/BarrelVadar/BarrelSlotShaft.h"

#include <cmath>
#include <numbers>

#include "gameViews/barrel/Icons/fBarrelSlot.h"
#include "gameViews/barrel/Icons/pBarrelSlot.h"
#include "storage/vo/IgnoredRecord.h"
#include "utils/globals/InterfaceMagicVars.h"
#include "utils/globals/MainServerVars.h"
#include "utils/globals/user/ChipsArays.h"

namespace zelvo {

namespace {

constexpr double kDegToRad = std::numbers::pi / 180.0;

bool isScatter(int symbol) {
    return symbol == BarrelSlotShaft::sScatterBlueName || symbol == BarrelSlotShaft::sScatterRedName;
}

}  // namespace

BarrelSlotShaft::Symbols::Symbols(std::uint32_t seed) : engine_(seed) {}

int BarrelSlotShaft::Symbols::get(const std::string& key) const {
    auto it = map_.find(key);
    return it == map_.end() ? -1 : it->second;
}

int BarrelSlotShaft::Symbols::count(const std::function<bool(int)>& which) const {
    int n = 0;
    for (const auto& [key, symbol] : map_)
        if (which(symbol)) ++n;
    return n;
}

// Both counts are taken once, before the loop, since drawing does not change the map. With four
// scatters on the faces, a draw of 0 or 1 is thrown away and the next is tried.
int BarrelSlotShaft::Symbols::randomDraw() {
    const int reels = count([](int s) { return s == sZelvoReelName; });
    const int scatters = count(isScatter);
    // The caps leave the line symbols and cards open, so a draw is found; the bound only guards
    // a replaced source that keeps giving capped symbols.
    for (int attempt = 0; attempt < 1000; ++attempt) {
        const int symbol =
            source_ ? source_() : std::uniform_int_distribution<int>(0, ChipsArays::SYMBOLS_COUNT - 1)(engine_);
        if (!ChipsArays::isSymbol(symbol)) continue;
        if (symbol == sZelvoReelName && reels >= sZelvoReelCount) continue;
        if (isScatter(symbol) && scatters >= sScattersCount) continue;
        return symbol;
    }
    // Symbol 2 is neither the bonus symbol nor a scatter, so this way out keeps the caps too.
    return 2;
}

BarrelSlotShaft::BarrelSlotShaft(int pShaftNumber, int pLineNumber, std::shared_ptr<Symbols> symbols, double degrees)
    : pShaftNumber_(pShaftNumber), pLineNumber_(pLineNumber), symbols_(std::move(symbols)), angle_(normalize(degrees)) {
    layout();
}

// Examples: 725 gives 5 and -30 gives 330. A tiny negative angle plus 360 can round to exactly
// 360, which the last test turns into 0.
double BarrelSlotShaft::normalize(double degrees) {
    double a = std::fmod(degrees, 360.0);
    if (a < 0) a += 360.0;
    if (a >= 360.0) a = 0;
    return a;
}

// The front view of a turning circle: 0 degrees is the left edge, 90 the middle and 180 the right
// edge. At 60 degrees the centre is at (1 - 0.5) / 2 = a quarter of the width.
double BarrelSlotShaft::centreFor(double degrees) {
    return (1 - std::cos(degrees * kDegToRad)) / 2 * InterfaceMagicVars::BARREL_LINE_WIDTH;
}

double BarrelSlotShaft::widthFor(double degrees) {
    return std::abs(std::sin(degrees * kDegToRad)) * InterfaceMagicVars::BARREL_SLOT_ICON_WIDTH;
}

void BarrelSlotShaft::angle(double degrees) {
    // The old state is read before angle_ changes; afterwards the crossing could not be seen.
    const bool wasShown = shown();
    angle_ = normalize(degrees);
    if (wasShown && !shown()) createSlotNewImg();
    layout();
}

void BarrelSlotShaft::layout() {
    visible(shown());
    if (!shown()) return;
    x(centreFor(angle_));
    if (icon_) icon_->currentWidth(widthFor(angle_));
}

void BarrelSlotShaft::createSlotNewImg() {
    if (!symbols_) return;
    const std::string key = Symbols::key(pLineNumber_, pShaftNumber_);
    if (isStatic_ && symbols_->has(key)) return;
    // The old symbol is removed before the draw, or this face would count against the caps with a
    // symbol it is about to lose.
    symbols_->clear(key);
    int symbol = -1;
    if (pShaftNumber_ <= 2) {
        symbol = MainServerVars::getSlotName(pLineNumber_, pShaftNumber_);
        if (symbol != -1 && !ChipsArays::isSymbol(symbol)) {
            logIgnoredRecord("vadar: symbol out of range",
                             Json{{"drum", pLineNumber_}, {"cell", pShaftNumber_}, {"symbol", symbol}});
            symbol = -1;
        }
    }
    if (symbol == -1) symbol = symbols_->randomDraw();
    symbols_->set(key, symbol);
    setSymbol(symbol);
}

void BarrelSlotShaft::setSymbol(int symbol) {
    if (!ChipsArays::isSymbol(symbol)) return;
    if (symbols_) symbols_->set(Symbols::key(pLineNumber_, pShaftNumber_), symbol);
    // The map is already written at this point, so keeping the icon still leaves map and face in
    // agreement.
    if (symbol == imgType_ && icon_) return;
    if (icon_) {
        removeChild(icon_.get());
        icon_->dispose();
        icon_.reset();
    }
    imgType_ = symbol;
    icon_ = fBarrelSlot::newBarrelSlot(symbol);
    addChild(icon_);
    icon_->createNewImg(symbol);
    if (shown()) icon_->currentWidth(widthFor(angle_));
}

void BarrelSlotShaft::dispose() {
    // A face that is gone must not go on counting towards the caps.
    if (symbols_) symbols_->clear(Symbols::key(pLineNumber_, pShaftNumber_));
    icon_.reset();
    Sprite::dispose();
}

}  // namespace zelvo
