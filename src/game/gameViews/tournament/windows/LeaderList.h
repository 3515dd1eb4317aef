#pragma once

#include <memory>
#include <vector>

#include "platform/canvas/GpuTextField.h"
#include "platform/display/Sprite.h"
#include "platform/json/Json.h"

namespace zelvo {

class LeaderItem;

// The top-three table of the congratulations window, 427 wide: the headers "Place", "Silver
// Jackpot" and "Zelvo Jackpot" over a line, then one row per entry of `top_3` in list order,
// numbered from 1, 59 apart; the current player's row is highlighted. A still picture: the rows
// follow no live event.
class LeaderList : public platform::display::Sprite {
public:
    static constexpr double WIDTH = 427;
    static constexpr double ROW_STEP = 59;
    static constexpr std::uint32_t HEADER_BROWN = 0xC9A27A;

    ~LeaderList() override;

    // Builds the table from a record holding `top_3`; a missing or null list leaves the headers.
    void init(const platform::json::Json& source);

    const std::vector<std::shared_ptr<LeaderItem>>& rows() const { return rows_; }

    void dispose() override;

private:
    void header(const char* text, double x);

    std::vector<std::shared_ptr<LeaderItem>> rows_;
    bool built_ = false;
};

}  // namespace zelvo
