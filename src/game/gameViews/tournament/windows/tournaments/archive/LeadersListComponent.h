#pragma once

#include <memory>
#include <vector>

#include "platform/display/Sprite.h"
#include "platform/json/Json.h"

namespace zelvo {

class ArchiveLeaderItem;
class RectangleDrawer;

// An ended tournament's final table, 645 wide: the headers "Place", "Silver Jackpot" and "Zelvo
// Jackpot" over a line; the top three with what they won, 62 apart; when the player finished below
// them, his own row at 195 with his final place; his row highlighted; and a brown line 30 px
// under the last row that reaches 50 px further left and separates the item from the next.
class LeadersListComponent : public platform::display::Sprite {
public:
    static constexpr double WIDTH = 645;
    static constexpr double HEADER_HEIGHT = 20;
    static constexpr double ROWS_Y = HEADER_HEIGHT + 2;
    static constexpr double ROW_STEP = 62;
    static constexpr double FOURTH_ROW_Y = 195;
    static constexpr double CLOSING_GAP = 30;
    static constexpr std::uint32_t HEADER_BROWN = 0xC9A27A;
    static constexpr std::uint32_t LINE_BROWN = 0x8C5A2B;

    ~LeadersListComponent() override;

    void init(const platform::json::Json& source);

    const std::vector<std::shared_ptr<ArchiveLeaderItem>>& rows() const { return rows_; }
    const std::shared_ptr<RectangleDrawer>& closingLine() const { return closing_; }
    const std::shared_ptr<platform::display::Sprite>& rowsContainer() const { return rowsBox_; }

    void dispose() override;

private:
    void header(const char* text, double x);

    std::vector<std::shared_ptr<ArchiveLeaderItem>> rows_;
    std::shared_ptr<RectangleDrawer> closing_;
    // The rows, under the headers: 62 apart, the fourth at 195.
    std::shared_ptr<platform::display::Sprite> rowsBox_;
    bool built_ = false;
};

}  // namespace zelvo
