#pragma once

#include <memory>
#include <vector>

#include "platform/display/Sprite.h"
#include "platform/json/Json.h"

namespace zelvo {

class InfoItemComponent;

// A live tournament's info strip between two lines 65 apart: the players, the round time and the
// two jackpots, each 22 px after the one before with a vertical line 10 px after each of the
// first three. Drawn once: it follows no live jackpot change.
class InfoBlockComponent : public platform::display::Sprite {
public:
    static constexpr double WIDTH = 380;
    static constexpr double LINE_GAP = 65;
    static constexpr double ITEM_GAP = 22;
    static constexpr double SEPARATOR_GAP = 10;
    static constexpr std::uint32_t WHITE = 0xFFFFFF;
    static constexpr std::uint32_t ORANGE = 0xFFB23F;
    static constexpr std::uint32_t LIGHT_GREY = 0xD8D8D8;
    static constexpr std::uint32_t DEEP_ORANGE = 0xFF7A1A;

    void init(const platform::json::Json& source);

    const std::vector<std::shared_ptr<InfoItemComponent>>& items() const { return items_; }

    void dispose() override;

private:
    std::vector<std::shared_ptr<InfoItemComponent>> items_;
};

}  // namespace zelvo
