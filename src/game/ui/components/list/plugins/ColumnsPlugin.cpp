/*
 * Turns the scroll position into a range of cells made of whole grid rows, and an index into a
 * column and a grid row. The inherited exec() calls both overrides, so showing and removing cells
 * stays in the base.
 */
#include "ui/components/list/plugins/ColumnsPlugin.h"

#include <algorithm>

namespace zelvo {

ColumnsPlugin::ColumnsPlugin() {
    hideItemsCount_ = 1;
    showAlphaFrames_ = 0;
}

std::pair<int, int> ColumnsPlugin::getVisibleInterval(int total) const {
    const int c = std::max(1, columns_);
    const int step = itemHeight_ + itemPadding_;
    const int first = (step > 0 ? int(contentYPosition_ / step) : 0) * c;
    const int count = (step > 0 ? visibleHeight_ / step : 0) * c;
    int end = first + count + hideItemsCount_ * c;
    const int start = std::max(0, first - hideItemsCount_ * c);
    // Reach the last grid row that is at least partly on screen, so none stays blank at rest.
    if (step > 0) {
        // With 2 columns, step 50, height 140 and position 140, the end so far is 4 + 4 + 2 = 10;
        // bottom is 279, in grid row 5, which raises it to 12.
        const double bottom = contentYPosition_ + visibleHeight_ - 1;
        if (bottom >= 0) end = std::max(end, (int(bottom / step) + 1) * c);
    }
    end = std::min(end, total);
    return {start, end};
}

void ColumnsPlugin::place(IScrollItemRender& render, int index) const {
    const int c = std::max(1, columns_);
    render.x(double((index % c) * (itemWidth_ + itemPadding_)));
    render.y(double((index / c) * (itemHeight_ + itemPadding_)));
}

}  // namespace zelvo
