/*
 * Stacks bonus rows from top to bottom and merges them into one static batch. Adding a row doesn't
 * merge; addTotalRow closes the list and does that. A picture that arrives later triggers another
 * merge, since the batch would otherwise keep showing the row without it.
 */
#include "gameViews/PopupWindows/bonus/view/BonusRowsList.h"

#include "gameViews/PopupWindows/bonus/view/items/SilverIconItem.h"
#include "gameViews/PopupWindows/bonus/view/items/SimpleItem.h"

namespace zelvo {

void BonusRowsList::addRow(const std::shared_ptr<SimpleItem>& row, double height) {
    // Both sizes are set before initClass, so the row is built with them already known.
    row->width(ROW_WIDTH);
    row->height(height);
    row->initClass();
    // With two rows whose boxes are 60 high, the tops are 0 and 60, and the total row starts at
    // 120.
    row->y(nextTop_);
    // Each row starts where the row before it ends.
    nextTop_ += row->boxHeight();
    // The list owns its rows, so a strong pointer in a row's callback would form a cycle.
    std::weak_ptr<platform::core::EventDispatcher> weak = weak_from_this();
    row->onPictureArrived([weak] {
        if (auto self = std::static_pointer_cast<BonusRowsList>(weak.lock())) self->merge();
    });
    addChild(row);
    rows_.push_back(row);
}

void BonusRowsList::addTotalRow(const std::string& title, std::int32_t total) {
    auto row = std::make_shared<SilverIconItem>();
    row->title(title);
    row->value(total);
    row->enableLine(false);
    addRow(row, TOTAL_HEIGHT);
    merge();
}

void BonusRowsList::merge() {
    // The old batch is dropped first, so that flatten collects the rows as they are now.
    unflatten();
    flatten();
    ++merges_;
}

void BonusRowsList::dispose() {
    for (const auto& row : rows_) row->dispose();
    rows_.clear();
    Sprite::dispose();
}

}  // namespace zelvo
