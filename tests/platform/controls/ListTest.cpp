/*
 * Checks how List reuses its row renderers and follows its data, and how the layouts place objects
 * and compute visible ranges. The fixture's factory counts what it makes, and expectRowsShown
 * compares the renderers in use with the collection, which catches a reused renderer that still
 * holds an old index, place or text. After a data change the tests call validate() before reading
 * rows; after a scroll they read at once. The layout tests at the end need no list.
 */
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/controls/DefaultListItemRenderer.h"
#include "platform/controls/HorizontalLayout.h"
#include "platform/controls/LayoutGroup.h"
#include "platform/controls/List.h"
#include "platform/controls/TiledColumnsLayout.h"
#include "platform/controls/TiledRowsLayout.h"
#include "platform/controls/VerticalLayout.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"

using namespace platform;
using controls::List;
using controls::ListCollection;

namespace {

std::shared_ptr<ListCollection> rows(int n) {
    std::vector<std::any> items;
    // Items are stored as std::string because expectRowsShown reads them back with
    // any_cast<std::string>, which throws on another type, a const char* included.
    for (int i = 0; i < n; ++i) items.emplace_back(std::string("row ") + std::to_string(i));
    return std::make_shared<ListCollection>(std::move(items));
}

// The text a row shows once drawn.
std::string shown(const std::shared_ptr<controls::ListItemRenderer>& r) {
    // validate() comes first so that the label holds the current item's text. The cast below is
    // unchecked and holds because each factory in these tests makes a DefaultListItemRenderer.
    r->validate();
    return std::static_pointer_cast<controls::DefaultListItemRenderer>(r)->label()->text();
}

// A 200 x 200 list of rows 40 high, counting the renderers its factory makes.
struct ListFixture : ::testing::Test {
    std::shared_ptr<display::Stage> stage = std::make_shared<display::Stage>(400, 400);
    std::shared_ptr<List> list = stage->addChild(std::make_shared<List>());
    int made = 0;

    void SetUp() override {
        list->setSize(200, 200);
        list->itemRendererFactory([this] {
            ++made;
            auto r = std::make_shared<controls::DefaultListItemRenderer>();
            r->height(40);
            return r;
        });
    }
    // Every shown row's renderer stands at its place and shows its item.
    void expectRowsShown(const ListCollection& data) {
        for (int i = 0; i < data.length(); ++i) {
            auto r = list->rendererAt(i);
            if (!r) continue;
            r->validate();
            EXPECT_EQ(r->index(), i);
            EXPECT_EQ(r->y(), i * 40.0);
            EXPECT_EQ(shown(r), std::any_cast<std::string>(data.getItemAt(i)));
        }
    }
};

}  // namespace

TEST_F(ListFixture, RendererAreRecycledWhileScrollingAThousandRows) {
    auto data = rows(1000);
    list->dataProvider(data);
    list->validate();
    EXPECT_EQ(list->typicalItemSize().y, 40);
    EXPECT_EQ(list->rendererAt(0)->width(), 200);  // stretched across the view
    EXPECT_EQ(list->maxVerticalScrollPosition(), 1000 * 40 - 200);
    // Five rows fit; one more shows while a row is half scrolled in.
    const int fit = 200 / 40, margin = 2;
    std::set<const void*> seen;
    // 37 and 40 share no factor, so the steps pass through each whole-pixel offset within a row.
    // At 37 the view spans 37 to 237 and meets rows 0 to 5, six renderers; at 1480 it starts on a
    // row edge and five are enough.
    for (double pos = 0; pos <= list->maxVerticalScrollPosition(); pos += 37) {
        list->verticalScrollPosition(pos);
        EXPECT_LE(list->numActiveRenderers(), fit + 1) << pos;
        EXPECT_GE(list->numActiveRenderers(), fit) << pos;
        EXPECT_LE(list->numRenderers(), fit + margin) << pos;
        const int first = int(pos / 40);
        ASSERT_TRUE(list->rendererAt(first)) << pos;
        EXPECT_EQ(shown(list->rendererAt(first)), "row " + std::to_string(first));
        for (int i = first; i < first + fit; ++i) seen.insert(list->rendererAt(i).get());
    }
    expectRowsShown(*data);
    // `made` counts each factory call, so it would also rise if renderers were thrown away and
    // made again, which numRenderers() cannot show.
    EXPECT_LE(made, fit + margin);
    EXPECT_LE(seen.size(), std::size_t(fit + margin));
    // Scrolling back to the top shows the first rows again with the same renderers.
    list->verticalScrollPosition(0);
    expectRowsShown(*data);
    EXPECT_LE(made, fit + margin);
}

TEST_F(ListFixture, TheDataProvidersEventsKeepTheRowsCurrent) {
    auto data = rows(20);
    list->dataProvider(data);
    list->validate();
    data->addItemAt(std::string("first"), 0);
    list->validate();
    expectRowsShown(*data);
    EXPECT_EQ(shown(list->rendererAt(0)), "first");
    EXPECT_EQ(list->maxVerticalScrollPosition(), 21 * 40 - 200);
    // Both calls remove index 1: the first takes "row 0", the rest move down one, and the second
    // takes "row 1", which leaves "row 2" at index 1.
    data->removeItemAt(1);
    data->removeItemAt(1);
    list->validate();
    expectRowsShown(*data);
    EXPECT_EQ(shown(list->rendererAt(1)), "row 2");
    EXPECT_EQ(list->maxVerticalScrollPosition(), 19 * 40 - 200);
    data->setItemAt(std::string("replaced"), 2);
    list->validate();
    EXPECT_EQ(shown(list->rendererAt(2)), "replaced");
    data->removeAll();
    list->validate();
    EXPECT_EQ(list->numActiveRenderers(), 0);
    // With no content the maximum is held at 0 and does not become 0 - 200.
    EXPECT_EQ(list->maxVerticalScrollPosition(), 0);
}

TEST_F(ListFixture, AnUpdatedItemRedrawsItsRow) {
    struct Friend {
        std::string name;
    };
    auto ann = std::make_shared<Friend>(Friend{"Ann"});
    auto data = std::make_shared<ListCollection>(std::vector<std::any>{ann, std::make_shared<Friend>(Friend{"Bob"})});
    list->labelFunction([](const std::any& item) { return std::any_cast<std::shared_ptr<Friend>>(item)->name; });
    list->dataProvider(data);
    list->validate();
    auto r = list->rendererAt(0);
    r->validate();
    EXPECT_EQ(shown(r), "Ann");
    // The name changes inside the shared Friend, which the collection has no way to notice.
    // updateItemAt() announces it, and validating the renderer alone is then enough to show it.
    ann->name = "Anna";
    data->updateItemAt(0);
    r->validate();
    EXPECT_EQ(shown(r), "Anna");
    EXPECT_EQ(shown(list->rendererAt(1)), "Bob");
}

TEST_F(ListFixture, ATiledRowsLayoutPlacesItemsInRows) {
    auto layout = std::make_shared<controls::TiledRowsLayout>();
    layout->gap(10);
    layout->padding(5);
    list->layout(layout);
    list->itemRendererFactory([this] {
        ++made;
        auto r = std::make_shared<controls::DefaultListItemRenderer>();
        r->setSize(55, 40);
        return r;
    });
    list->dataProvider(rows(30));
    list->validate();
    // 190 px inside the padding hold three tiles of 55 with gaps of 10.
    for (int i = 0; i < 9; ++i) {
        auto r = list->rendererAt(i);
        ASSERT_TRUE(r) << i;
        // Three tiles take 3 x 55 + 2 x 10 = 185 of the 190. Steps are 65 across and 50 down, so
        // tile 4 stands at (5 + 65, 5 + 50) = (70, 55).
        EXPECT_EQ(r->x(), 5 + (i % 3) * 65.0) << i;
        EXPECT_EQ(r->y(), 5 + (i / 3) * 50.0) << i;
    }
    EXPECT_EQ(list->maxVerticalScrollPosition(), 5 + 10 * 40 + 9 * 10 + 5 - 200);
    EXPECT_LE(list->numActiveRenderers(), 5 * 3);
}

TEST(Layouts, PlaceObjectsOfTheirOwnSizes) {
    auto group = std::make_shared<controls::LayoutGroup>();
    std::vector<std::shared_ptr<display::Quad>> q;
    for (double w : {30.0, 50.0, 20.0, 40.0, 10.0}) q.push_back(group->addChild(std::make_shared<display::Quad>(w, w / 2)));

    auto vertical = std::make_shared<controls::VerticalLayout>();
    vertical->gap(4);
    vertical->paddingTop(3);
    vertical->paddingLeft(2);
    group->layout(vertical);
    group->validate();
    EXPECT_EQ(q[1]->y(), 3 + 15 + 4);
    EXPECT_EQ(q[4]->x(), 2);
    EXPECT_EQ(group->width(), 2 + 50);
    EXPECT_EQ(group->height(), 3 + 75 + 4 * 4);

    auto horizontal = std::make_shared<controls::HorizontalLayout>();
    horizontal->gap(5);
    group->layout(horizontal);
    group->validate();
    EXPECT_EQ(q[2]->x(), 30 + 5 + 50 + 5);
    EXPECT_EQ(group->width(), 150 + 4 * 5);
    EXPECT_EQ(group->height(), 25);

    // Tiles of the largest size (50 x 25): rows wrap at the width, columns at the height.
    auto tiledRows = std::make_shared<controls::TiledRowsLayout>();
    tiledRows->gap(10);
    group->layout(tiledRows);
    group->setSize(180, 300);
    group->validate();
    // 180 holds three columns, 3 x 50 + 2 x 10 = 170, so the fourth quad starts a new row at 25 +
    // 10 = 35.
    EXPECT_EQ(q[2]->x(), 120);
    EXPECT_EQ(q[3]->x(), 0);
    EXPECT_EQ(q[3]->y(), 35);
    auto tiledColumns = std::make_shared<controls::TiledColumnsLayout>();
    tiledColumns->gap(10);
    group->layout(tiledColumns);
    group->setSize(300, 65);
    group->validate();
    // 65 holds two rows, 2 x 25 + 10 = 60, so the third quad opens a second column at 50 + 10 =
    // 60.
    EXPECT_EQ(q[1]->y(), 35);
    EXPECT_EQ(q[2]->x(), 60);
    EXPECT_EQ(q[2]->y(), 0);

    // A child that leaves is no longer laid out; a new one is.
    group->layout(vertical);
    group->width(NAN);
    group->height(NAN);
    group->removeChild(q[0]);
    group->validate();
    // With q[0] gone, q[1] moves from 22 up to the top inset of 3.
    EXPECT_EQ(q[1]->y(), 3);
}

TEST(Layouts, VisibleRangesOfUniformItems) {
    controls::VerticalLayout v;
    // Rows of 30 in a view of 100: from 95 the rows 3 to 6 meet the view.
    EXPECT_EQ(v.visibleRange(100, {200, 30}, {0, 95, 200, 100}), (std::pair<int, int>{3, 7}));
    // Rows 0 to 3 would meet the view, but the range stops at the item count of 2.
    EXPECT_EQ(v.visibleRange(2, {200, 30}, {0, 0, 200, 100}), (std::pair<int, int>{0, 2}));
    // The view spans -50 to 50, so rows 0 and 1 meet it and the start does not go below 0.
    EXPECT_EQ(v.visibleRange(100, {200, 30}, {0, -50, 200, 100}), (std::pair<int, int>{0, 2}));
    controls::TiledRowsLayout grid;
    grid.requestedColumnCount(3);
    // Cells 35 high: from 120 the grid rows 3 to 5 (items 9 to 17) meet an 80 high view.
    EXPECT_EQ(grid.visibleRange(100, {200, 35}, {0, 120, 600, 80}), (std::pair<int, int>{9, 18}));
    // Six grid rows would hold 18 cells; the end is cut to the 7 items.
    EXPECT_EQ(grid.visibleRange(7, {200, 35}, {0, 0, 600, 200}), (std::pair<int, int>{0, 7}));
    // Item 6 is in column 6 % 3 = 0 and row 6 / 3 = 2, hence y 2 x 35 = 70.
    EXPECT_EQ(grid.positionOf(6, 7, {200, 35}, 600, 200), (controls::Point{0, 70}));
}
