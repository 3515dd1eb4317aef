// The layout plugins: which rows each shows for a row height, visible height and content
// position; the shown set while scrolling; the fade-in of new rows.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

#include "game/core/assets/AssetsFixture.h"
#include "game/ui/components/list/ListKit.h"
#include "platform/display/Director.h"

namespace zelvo::test {
namespace {

using platform::display::Sprite;

// The plugins are driven here without a group: a test sets the row height, the visible height and,
// where it matters, the position, calls exec() with the renders and a bare Sprite, and reads the
// outcome from the renders' parents, places and alpha. The range depends on those settings, so
// they have to be in place before exec().
class LayoutPluginsTest : public GeneratedArt {
protected:
    // `count` renders made from records, as a group makes them.
    static IListPluginRender::Renders renders(int count) {
        // rows() starts its ids at 0, so a render's index here, its record's id and its row number
        // are the same.
        IListPluginRender::Renders out;
        for (const auto& record : rows(count)) {
            auto r = std::make_shared<BaseItemRender>();
            r->parseData(record);
            r->init();
            out.push_back(r);
        }
        return out;
    }
    // The indexes of the renders that are children of the container, in child order, sorted.
    static std::vector<int> shown(const IListPluginRender::Renders& all, const Sprite& container) {
        // Walks the renders rather than the children, so the result is in row order however the
        // container orders them. A child that is not among the renders goes unnoticed here, which
        // is why the tests compare numChildren() too.
        std::vector<int> out;
        for (int i = 0; i < int(all.size()); ++i)
            if (all[std::size_t(i)]->parent() == &container) out.push_back(i);
        return out;
    }
    // Both ends count, and a last below first gives an empty vector. A caller with a half-open
    // interval passes end - 1.
    static std::vector<int> range(int first, int last) {
        std::vector<int> out;
        for (int i = first; i <= last; ++i) out.push_back(i);
        return out;
    }

    platform::display::Director director{*rt, 1100, 724};
};

TEST_F(LayoutPluginsTest, EachPluginShowsTheRowsInItsRange) {
    struct Case {
        const char* name;
        Layout layout;
        int rowHeight, visibleHeight;
        double position;
        int total;
        std::vector<int> rows;
    };
    const Layout vertical{Layout::Vertical}, grid{Layout::Grid, 3, 200}, all{Layout::All};
    // At 95 with 30 px rows the top edge cuts row 3 and the range starts two rows earlier, at 1;
    // the bottom edge, 595, cuts row 19 and the range runs one further, to 20. The grid at 120 has
    // its top edge in grid row 3 and starts one earlier, at cell 2 * 3 = 6; its bottom edge, 200,
    // is in grid row 5, whose last cell is 17. A position of -40 takes one row off the vertical
    // range, while the grid at -20 keeps its nine cells.
    const std::vector<Case> cases = {
        {"vertical, at the top", vertical, 30, 500, 1, 100, range(0, 17)},
        {"vertical, position 95", vertical, 30, 500, 95, 100, range(1, 20)},
        {"vertical, position 0", vertical, 30, 500, 0, 100, range(0, 17)},
        {"vertical, negative position", vertical, 30, 500, -40, 100, range(0, 16)},
        {"vertical, one row", vertical, 30, 500, 1, 1, {0}},
        {"vertical, shorter than the range", vertical, 30, 500, 1, 5, range(0, 4)},
        {"vertical, at the end", vertical, 30, 500, 2500, 100, range(81, 99)},
        {"grid, at the top", grid, 35, 80, 1, 30, range(0, 8)},
        {"grid, position 120", grid, 35, 80, 120, 30, range(6, 17)},
        {"grid, 7 renders", grid, 35, 80, 1, 7, range(0, 6)},
        {"grid, a grid row partly visible at the bottom", grid, 35, 80, 34, 30, range(0, 11)},
        {"grid, negative position", grid, 35, 80, -20, 30, range(0, 8)},
        {"all, scrolled far down", all, 90, 10, 5000, 12, range(0, 11)},
        {"all, at the top", all, 90, 455, 1, 3, range(0, 2)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto plugin = makePlugin(c.layout);
        plugin->itemHeight(c.rowHeight);
        plugin->visibleHeight(c.visibleHeight);
        plugin->contentYPosition(c.position);
        auto all = renders(c.total);
        Sprite container;
        plugin->exec(all, container);
        EXPECT_EQ(shown(all, container), c.rows);
        EXPECT_EQ(container.numChildren(), int(c.rows.size()));
        for (int i : c.rows) {
            const auto& r = *all[std::size_t(i)];
            // Places are measured from the top of the content, not from the scroll position: cell
            // 7 with 35 px rows is at x = 1 * 200, y = 2 * 35 = 70, wherever the list is scrolled.
            if (c.layout.kind == Layout::Grid) {
                EXPECT_EQ(r.x(), (i % 3) * 200) << i;
                EXPECT_EQ(r.y(), (i / 3) * c.rowHeight) << i;
            } else {
                EXPECT_EQ(r.x(), 0) << i;
                EXPECT_EQ(r.y(), i * c.rowHeight) << i;
            }
        }
        plugin->dispose();
    }
}

TEST_F(LayoutPluginsTest, ScrollingDownAndBackKeepsTheChildrenEqualToTheShownSet) {
    for (Layout layout : {Layout{Layout::Vertical}, Layout{Layout::Grid, 3, 200}}) {
        SCOPED_TRACE(layout.kind);
        auto plugin = makePlugin(layout);
        // The grid's plugin goes through this cast as well, so the test relies on it deriving from
        // VerticalListPosition.
        auto& positioned = static_cast<VerticalListPosition&>(*plugin);
        plugin->itemHeight(30);
        plugin->visibleHeight(200);
        auto all = renders(120);
        Sprite container;
        // Some jumps leave the old and new ranges overlapping, as 1 to 150 does, and others, such
        // as 150 to 900, do not. In the grid 120 cells make 40 rows, 1200 px, so 1500 is past the
        // end of its content.
        for (double position : {1.0, 150.0, 900.0, 1500.0, 610.0, 20.0, 1.0}) {
            plugin->contentYPosition(position);
            plugin->exec(all, container);
            std::set<const IScrollItemRender*> set;
            for (const auto& r : positioned.visibleItems()) set.insert(r.get());
            EXPECT_EQ(set.size(), positioned.visibleItems().size()) << "a render twice at " << position;
            ASSERT_EQ(container.numChildren(), int(set.size())) << position;
            for (int i = 0; i < container.numChildren(); ++i)
                EXPECT_TRUE(set.count(static_cast<IScrollItemRender*>(container.getChildAt(i).get()))) << position;
            const auto [start, end] = positioned.getVisibleInterval(int(all.size()));
            EXPECT_EQ(shown(all, container), range(start, end - 1)) << position;
        }
        plugin->dispose();
    }
}

TEST_F(LayoutPluginsTest, OnlyRowsEnteringTheRangeFadeInOverFiveFrames) {
    VerticalListPosition plugin;
    plugin.itemHeight(30);
    plugin.visibleHeight(500);
    auto all = renders(60);
    Sprite container;
    plugin.exec(all, container);  // rows 0..17, all new
    for (int i = 0; i <= 17; ++i) EXPECT_EQ(all[std::size_t(i)]->alpha(), 0) << i;
    frames(*rt, 4);
    EXPECT_GT(all[0]->alpha(), 0);
    EXPECT_LT(all[0]->alpha(), 1);
    frames(*rt, 1);
    for (int i = 0; i <= 17; ++i) EXPECT_EQ(all[std::size_t(i)]->alpha(), 1) << i;

    plugin.contentYPosition(95);  // rows 1..20: 18..20 enter, 1..17 stay
    plugin.exec(all, container);
    for (int i = 1; i <= 17; ++i) EXPECT_EQ(all[std::size_t(i)]->alpha(), 1) << i;
    for (int i = 18; i <= 20; ++i) EXPECT_EQ(all[std::size_t(i)]->alpha(), 0) << i;
    frames(*rt, 2);
    // Two frames of the fade are done and three follow, five in all, so alpha reaches 1 only if
    // this exec() lets the running fade go on.
    plugin.exec(all, container);  // a layout in the middle of their fade does not start it again
    EXPECT_GT(all[18]->alpha(), 0);
    frames(*rt, 3);
    for (int i = 18; i <= 20; ++i) EXPECT_EQ(all[std::size_t(i)]->alpha(), 1) << i;

    // clear() empties the shown set: the next layout fades every row in range again.
    plugin.clear();
    EXPECT_EQ(container.numChildren(), 0);
    // Position 95 is still set, so the range is 1..20 again. Rows 1..17 were opaque a moment ago
    // and now start from 0 with the rest.
    plugin.exec(all, container);
    EXPECT_EQ(container.numChildren(), 20);
    for (int i = 1; i <= 20; ++i) EXPECT_EQ(all[std::size_t(i)]->alpha(), 0) << i;
    // A plugin freed in the middle of a fade leaves no tween behind.
    plugin.dispose();
    EXPECT_FALSE(director.juggler().containsTweens(all[5]));
    frames(*rt, 5);
    EXPECT_EQ(all[5]->alpha(), 0);
}

TEST_F(LayoutPluginsTest, TheGridFadesNothing) {
    ColumnsPlugin grid;
    grid.columns(3);
    grid.itemWidth(200);
    grid.itemHeight(35);
    grid.visibleHeight(80);
    auto all = renders(30);
    Sprite container;
    grid.exec(all, container);
    // Cells 6..8 were already shown by the first layout, 0..8. After clear() they count as new, so
    // all twelve cells checked below are entering ones.
    grid.clear();
    grid.contentYPosition(120);
    grid.exec(all, container);
    for (int i = 6; i <= 17; ++i) EXPECT_EQ(all[std::size_t(i)]->alpha(), 1) << i;
    EXPECT_FALSE(director.juggler().containsTweens(all[6]));
}

}  // namespace
}  // namespace zelvo::test
