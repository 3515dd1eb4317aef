#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <string>

#include "platform/display/Sprite.h"

namespace zelvo {

class pBarrelSlot;

// One face of a drum: where it stands on the drum (its angle), how wide it looks from the front,
// and the symbol it carries. A face is shown while its angle is at most 180 degrees; each time a
// shown face turns into the hidden half it takes a new symbol: faces 0 to 2 the stored result,
// the others a random draw.
class BarrelSlotShaft : public platform::display::Sprite {
public:
    // The symbol every face of the machine carries, shown or hidden, under "drum_face" keys,
    // and the draw of random symbols with its two caps.
    class Symbols {
    public:
        using Random = std::function<int()>;

        explicit Symbols(std::uint32_t seed = std::random_device{}());

        static std::string key(int line, int shaft) { return std::to_string(line) + "_" + std::to_string(shaft); }
        // -1 when the key has no symbol.
        int get(const std::string& key) const;
        bool has(const std::string& key) const { return map_.count(key) != 0; }
        void set(const std::string& key, int symbol) { map_[key] = symbol; }
        void clear(const std::string& key) { map_.erase(key); }
        int count(const std::function<bool(int)>& which) const;

        // A symbol 0 to 10, drawn again while it is the bonus symbol and a face carries one, or
        // a scatter and four faces carry scatters.
        int randomDraw();
        // Replaces the source of uniform draws 0 to 10 (tests); none restores the generator.
        void random(Random source) { source_ = std::move(source); }

    private:
        std::map<std::string, int> map_;
        std::mt19937 engine_;
        Random source_;
    };

    static constexpr int sZelvoReelName = 10;
    static constexpr int sZelvoReelCount = 1;
    static constexpr int sScatterBlueName = 0;
    static constexpr int sScatterRedName = 1;
    static constexpr int sScattersCount = 4;
    static constexpr int NO_SYMBOL = 999;

    // The face starts at `degrees` with no symbol; nothing is drawn until `createSlotNewImg`.
    BarrelSlotShaft(int pShaftNumber, int pLineNumber, std::shared_ptr<Symbols> symbols, double degrees = 0);

    int pShaftNumber() const { return pShaftNumber_; }
    int pLineNumber() const { return pLineNumber_; }
    // Always within 0 <= angle < 360.
    double angle() const { return angle_; }
    // Stores the angle (reduced into 0..360), lays the face out, and draws a new symbol when a
    // shown face turns into the hidden half.
    void angle(double degrees);
    bool shown() const { return angle_ <= 180; }
    int imgType() const { return imgType_; }
    const std::shared_ptr<pBarrelSlot>& icon() const { return icon_; }
    bool isStatic() const { return isStatic_; }
    void isStatic(bool value) { isStatic_ = value; }

    // Draws the face's symbol: a static face that already has one keeps it; faces 0 to 2 take
    // the stored result, the others (and result cells that hold none) a random draw.
    void createSlotNewImg();
    // Shows this symbol (ids outside 0..10 are not shown), keeping the icon when it is the same.
    void setSymbol(int symbol);

    // The face's place and width for an angle: x of its centre in 0..392, width 0..120.
    static double centreFor(double degrees);
    static double widthFor(double degrees);
    static double normalize(double degrees);

    void dispose() override;

private:
    void layout();

    int pShaftNumber_;
    int pLineNumber_;
    std::shared_ptr<Symbols> symbols_;
    double angle_ = 0;
    int imgType_ = NO_SYMBOL;
    std::shared_ptr<pBarrelSlot> icon_;
    bool isStatic_ = false;
};

}  // namespace zelvo
