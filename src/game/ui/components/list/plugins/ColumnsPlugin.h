#pragma once

#include "ui/components/list/plugins/VerticalListPosition.h"

namespace zelvo {

// Places the rows in a grid of `columns` cells per grid row, kept to the visible grid rows plus
// one spare grid row on each side, without fading.
class ColumnsPlugin : public VerticalListPosition {
public:
    ColumnsPlugin();

    int columns() const { return columns_; }
    void columns(int value) { columns_ = value; }

    std::pair<int, int> getVisibleInterval(int total) const override;

protected:
    void place(IScrollItemRender& render, int index) const override;

private:
    int columns_ = 2;
};

}  // namespace zelvo
