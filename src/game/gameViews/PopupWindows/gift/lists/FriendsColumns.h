#pragma once

#include <memory>

#include "gameViews/PopupWindows/gift/lists/FriendItemRender.h"
#include "ui/components/list/plugins/ColumnsPlugin.h"

namespace zelvo {

// The row group of the gift windows' friend lists on top of a check group `Base`: `Render` rows
// (a `FriendItemRender` or a subclass), 3 columns of the row width, and a content height of the
// row lines shown (rows shown / 3, raised) times the row height.
template <class Base, class Render = FriendItemRender>
class FriendsColumns : public Base {
public:
    static constexpr int COLUMNS = 3;

    int columns() const { return COLUMNS; }

protected:
    std::unique_ptr<IListPluginRender> createPositionPlugin() override {
        auto grid = std::make_unique<ColumnsPlugin>();
        grid->columns(COLUMNS);
        grid->itemWidth(this->itemWidth());
        return grid;
    }
    std::shared_ptr<IScrollItemRender> getScrollItemNewInstance() override { return std::make_shared<Render>(); }
    double reportedHeight() const override {
        const int lines = (this->getCountItems() + COLUMNS - 1) / COLUMNS;
        return double(lines) * this->itemHeight();
    }
};

}  // namespace zelvo
