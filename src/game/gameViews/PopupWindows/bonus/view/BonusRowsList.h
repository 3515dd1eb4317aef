#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/Sprite.h"

namespace zelvo {

class SimpleItem;

// What the two row lists of the start-bonus windows share: rows stacked without gaps, each
// 400 wide, and one merged static batch that is redone when a row's picture arrives later.
class BonusRowsList : public platform::display::Sprite {
public:
    static constexpr double ROW_WIDTH = 400;
    static constexpr double ROW_HEIGHT = 60;
    static constexpr double TOTAL_HEIGHT = 80;

    const std::vector<std::shared_ptr<SimpleItem>>& rows() const { return rows_; }
    // How often the batch was merged (once at the draw, once more per late picture).
    int merges() const { return merges_; }

    void dispose() override;

protected:
    // Sizes the row, builds it and puts it under the rows before it.
    void addRow(const std::shared_ptr<SimpleItem>& row, double height);
    // Merges the rows into one static batch.
    void merge();
    // The last row, the total with the silver icon and no line under it, then the merge.
    void addTotalRow(const std::string& title, std::int32_t total);

private:
    std::vector<std::shared_ptr<SimpleItem>> rows_;
    double nextTop_ = 0;
    int merges_ = 0;
};

}  // namespace zelvo
