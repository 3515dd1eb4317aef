// The list framework: filling, ids, layouts the group runs (and those it does not), removal,
// the settle wait on the virtual clock, titles, freeing, and the connector.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/core/assets/AssetsFixture.h"
#include "game/ui/components/list/ListKit.h"
#include "platform/display/Director.h"
#include "platform/display/Stage.h"
#include "ui/components/list/BaseScrollContainer.h"
#include "ui/components/list/ListConnector.h"

namespace zelvo::test {
namespace {

// The groups of these lists count each draw() in `draws`. A test notes that number, acts, and
// compares the difference, which shows whether a setting or an event laid the group out. Where a
// wait is involved it runs on the fixture's virtual clock, so rt->advance() decides to the
// millisecond what has happened.
class ListFrameworkTest : public GeneratedArt {
protected:
    std::shared_ptr<PlainList> onStage(std::vector<Json> records, double width, double height) {
        auto list = makeList<PlainList>(std::move(records), width, height);
        director.stage().addChild(list);
        return list;
    }
    // Runs before the director member is destroyed, so a list that a test left on the stage, as
    // the thousand-row one does, is removed while its director still exists.
    void TearDown() override { director.stage().removeChildren(0, -1, true); }

    platform::display::Director director{*rt, 1100, 724};
};

TEST_F(ListFrameworkTest, ARepeatedIdIsSkippedAndTheGroupIsLaidOutOnceAfterFilling) {
    struct Case {
        const char* name;
        std::vector<int> ids;
        int rows;
    };
    for (const Case& c : std::vector<Case>{{"repeat in the middle", {1, 2, 1, 3}, 3},
                                           {"repeat last", {1, 2, 3, 2}, 3},
                                           {"numeric text repeats a number", {7, 8}, 2}}) {
        SCOPED_TRACE(c.name);
        std::vector<Json> records;
        for (int id : c.ids) records.push_back(Json{{"id", id}, {"name", "n" + std::to_string(id)}});
        // The text "8" counts as the number 8 filed just before it, so three records give two
        // rows.
        if (std::string(c.name).starts_with("numeric")) records.push_back(Json{{"id", "8"}, {"name", "again"}});
        auto list = makeList<PlainList>({}, 300, 500);
        auto& group = list->group();
        list->source(records);
        // Read after source(), so the difference counts only what fillData() causes: one layout
        // for the whole batch, not one for each added row.
        const int before = group.draws;
        list->fillData();
        EXPECT_EQ(group.draws, before + 1);
        EXPECT_EQ(list->getCountItemsInList(), c.rows);
        EXPECT_EQ(group.numChildren(), c.rows);
        // Filling again adds nothing already present.
        list->fillData();
        EXPECT_EQ(list->getCountItemsInList(), c.rows);
        list->dispose();
    }
}

// A text id that is not a number matches nothing, neither a lookup by number nor the check for
// repeats, so both "AaBbCc" records stay. The record with no id does get a number, 0. It is found
// at index 3, so the text records before it were not filed as 0.
TEST_F(ListFrameworkTest, TextTokenIdsAreKeptAndShownButNeverFound) {
    auto list = makeList<PlainList>({Json{{"id", "AaBbCc"}, {"name", "Anna"}}, Json{{"id", "XyZ"}, {"name", "Bob"}},
                                     Json{{"id", "AaBbCc"}, {"name", "Anna again"}}, Json{{"name", "no id"}}},
                                    300, 500);
    auto& group = list->group();
    EXPECT_EQ(group.getCountItems(), 4);
    EXPECT_EQ(group.numChildren(), 4);
    EXPECT_EQ(group.getItemIndex(0), 3);  // the record without an id is filed as 0
    for (int id : {1, -1, 2147483647}) {
        EXPECT_EQ(group.getItemById(id), nullptr);
        EXPECT_EQ(group.getItemIndex(id), -1);
    }
    group.removeById(12345);
    EXPECT_EQ(group.getCountItems(), 4);
}

TEST_F(ListFrameworkTest, WhichSettingsLayTheGroupOut) {
    auto list = makeList<PlainList>(rows(50), 300, 200);
    auto& group = list->group();
    struct Step {
        const char* name;
        std::function<void()> act;
        int layouts;
    };
    auto rect = std::make_shared<platform::display::Rectangle>(0, 0, 300, 120);
    // The steps share one list and run in order: "the same" is true only because the step above it
    // set 40, 250 or rect. A changed row height lays nothing out by itself, and blockDraw makes no
    // difference to the count.
    const std::vector<Step> steps = {
        {"content point, blockDraw false", [&] { group.updateContentPoint(0, 40, false); }, 1},
        {"content point, blockDraw true", [&] { group.updateContentPoint(0, 80, true); }, 1},
        {"row height changed", [&] { group.itemHeight(40); }, 0},
        {"row height the same", [&] { group.itemHeight(40); }, 0},
        {"row width changed", [&] { group.itemWidth(250); }, 1},
        {"row width the same", [&] { group.itemWidth(250); }, 0},
        {"a new rectangle", [&] { group.visibleRectangle(rect); }, 1},
        {"the same rectangle again", [&] { group.visibleRectangle(rect); }, 0},
        {"resize", [&] { list->resize(300, 300); }, 1},
        {"an added row", [&] { group.addItem(Json{{"id", 1000}}); }, 1},
        {"an added row, no update", [&] { group.addItem(Json{{"id", 1001}}, -1, false); }, 0},
    };
    for (const Step& s : steps) {
        const int before = group.draws;
        s.act();
        EXPECT_EQ(group.draws - before, s.layouts) << s.name;
    }
    // What the steps left behind: the 80 px set with blockDraw reached the plugin, so did the row
    // height that caused no layout, and the resize replaced the 120 px of rect with 300.
    EXPECT_EQ(group.currentContentPoint().y, 80);
    EXPECT_EQ(group.positionPlugin()->contentYPosition(), 80);
    EXPECT_EQ(group.positionPlugin()->itemHeight(), 40);
    EXPECT_EQ(group.positionPlugin()->visibleHeight(), 300);
    list->dispose();
}

TEST_F(ListFrameworkTest, RemovingAMiddleRowRenumbersTheLaterRowsAndFreesItsRender) {
    // Ten rows of 30 px fit in 500 px, and so do the twelve at the end, so every render is on
    // display without scrolling.
    auto list = makeList<PlainList>(rows(10), 300, 500);
    auto& group = list->group();
    // The base render copies only the name: no render carries its id field.
    EXPECT_FALSE(group.getItemById(4)->viewDataObject().contains("id"));
    // The shared pointer keeps the render alive after the group lets it go, so its parent and
    // disposed state can still be read.
    auto removed = group.getItemById(3);
    ASSERT_TRUE(removed && removed->parent() == &group);
    group.removeById(3);
    EXPECT_EQ(group.getCountItems(), 9);
    EXPECT_EQ(group.getItemIndex(3), -1);
    for (int id = 0; id < 10; ++id)
        if (id != 3) {
            EXPECT_EQ(group.getItemIndex(id), id < 3 ? id : id - 1) << id;
        }
    EXPECT_EQ(removed->parent(), nullptr);
    EXPECT_TRUE(removed->disposed());
    EXPECT_EQ(group.getItemById(4)->y(), 3 * 30);
    // An insertion renumbers as well; a place out of range appends.
    group.addItem(Json{{"id", 50}}, 0);
    group.addItem(Json{{"id", 51}}, 99);
    group.addItem(Json{{"id", 52}}, -7);
    // The order is now 50, 0, 1, 2, 4 to 9, 51, 52. Id 9 moved to index 8 with the removal and
    // back to 9 with the insertion at 0; the two appended rows take 10 and 11.
    EXPECT_EQ(group.getItemIndex(50), 0);
    EXPECT_EQ(group.getItemIndex(0), 1);
    EXPECT_EQ(group.getItemIndex(9), 9);
    EXPECT_EQ(group.getItemIndex(51), 10);
    EXPECT_EQ(group.getItemIndex(52), 11);
    for (int i = 0; i < group.getCountItems(); ++i) EXPECT_EQ(group.items()[std::size_t(i)]->parent(), &group);
    // The last row going clears the display.
    for (int id : {50, 0, 1, 2, 4, 5, 6, 7, 8, 9, 51}) group.removeById(id);
    EXPECT_EQ(group.numChildren(), 1);
    group.removeById(52);
    EXPECT_EQ(group.numChildren(), 0);
    EXPECT_EQ(group.getCountItems(), 0);
    list->dispose();
}

TEST_F(ListFrameworkTest, ASteadyScrollLaysOutOnce100MsAfterTheLastNotification) {
    auto list = onStage(rows(300), 300, 200);
    auto& group = list->group();
    auto& container = *list->scrollContainer();
    const int before = group.draws;
    // Notifications come every 20 ms for 200 ms. A wait that they did not restart would run out at
    // 100 ms, inside the loop, and the count would have changed by its end.
    for (int i = 1; i <= 10; ++i) {
        container.verticalScrollPosition(i * 40);
        rt->advance(20);
    }
    EXPECT_EQ(group.draws, before);
    // The loop already spent 20 ms after the last notification; 79 more make 99, and the single
    // one after that completes the 100.
    rt->advance(79);
    EXPECT_EQ(group.draws, before);
    rt->advance(1);
    EXPECT_EQ(group.draws, before + 1);
    EXPECT_EQ(group.currentContentPoint().y, 400);
    rt->advance(500);
    EXPECT_EQ(group.draws, before + 1);
    // A container freed in the middle of a wait lays nothing out.
    container.verticalScrollPosition(100);
    list->dispose();
    // Twice the wait passes with no expectation after it: a wait that outlived the list would act
    // on a disposed group here.
    rt->advance(200);
}

TEST_F(ListFrameworkTest, TitlesComeFromTheNameCutAt160Px) {
    auto list = makeList<PlainList>({Json{{"id", 1}}, Json{{"id", 2}, {"name", "Ann"}},
                                     Json{{"id", 3}, {"name", "Maximiliana Konstantinopolskaya-Wellington"}}},
                                    300, 500);
    auto& group = list->group();
    auto title = [&](int id) { return static_cast<BaseItemRender&>(*group.getItemById(id)).title(); };
    EXPECT_EQ(title(1), nullptr);
    ASSERT_TRUE(title(2));
    EXPECT_EQ(title(2)->text(), "Ann");
    ASSERT_TRUE(title(3));
    EXPECT_TRUE(title(3)->text().ends_with("...")) << title(3)->text();
    // 160 is the limit; a width above 100 shows that the name was not cut far shorter than it had
    // to be.
    EXPECT_LE(title(3)->width(), 160);
    EXPECT_GT(title(3)->width(), 100);
    EXPECT_EQ(title(3)->fontName(), "Arial");
    EXPECT_TRUE(title(3)->bold());
    EXPECT_FALSE(title(3)->touchable());
    // The view data keeps the whole name.
    EXPECT_EQ(group.getItemById(3)->viewDataObject()["title"], "Maximiliana Konstantinopolskaya-Wellington");
    list->dispose();
}

TEST_F(ListFrameworkTest, AFreedListFreesTheRendersThatWereNeverShown) {
    auto list = onStage(rows(100), 300, 90);
    // A copy of the shared pointers, so the renders outside the 90 px view can be inspected after
    // the list is disposed.
    std::vector<std::shared_ptr<IScrollItemRender>> all = list->group().items();
    EXPECT_LT(list->group().numChildren(), 10);
    // Taken off the stage first, so that the stage gives up its share and reset() below can free
    // the list.
    list->removeFromParent();
    list->dispose();
    std::vector<std::weak_ptr<IScrollItemRender>> gone;
    for (const auto& r : all) {
        EXPECT_TRUE(r->disposed());
        EXPECT_EQ(r->parent(), nullptr);
        gone.push_back(r);
    }
    all.clear();
    list.reset();
    for (const auto& w : gone) EXPECT_TRUE(w.expired());  // nothing else kept them
    rt->advance(200);  // the fades of the shown rows were stopped with the plugin
}

TEST_F(ListFrameworkTest, AThousandRowsScrolledEndToEndNeverHoldMoreChildrenThanTheRange) {
    auto list = onStage(rows(1000), 300, 240);
    auto& group = list->group();
    auto& container = *list->scrollContainer();
    const double last = container.maxVerticalScrollPosition();
    EXPECT_EQ(last, 1000 * 30 - 240);
    // Eight whole rows fit, and four more are allowed. At 733 the edges cut rows 24 and 32, so
    // nine are in view, and with two before and one after the range is 22 to 33, the full 12.
    const int most = 240 / 30 + 4;
    // The header has no condition: min() returns `last` itself once a step passes it, so the exact
    // comparison below ends the loop after the bottom has been checked. 733 is no multiple of 30,
    // so the edges cut rows at varying places, and the 100 ms at each stop let the settle wait run
    // out.
    for (double position = 0;; position += 733) {
        position = std::min(position, last);
        container.verticalScrollPosition(position);
        rt->advance(100);
        EXPECT_LE(group.numChildren(), most) << position;
        const int first = int(position) / 30;
        EXPECT_EQ(group.getItemById(first)->parent(), &group) << position;
        if (position == last) break;
    }
    EXPECT_EQ(group.getItemById(999)->parent(), &group);
    EXPECT_EQ(group.getItemById(0)->parent(), nullptr);
}

TEST_F(ListFrameworkTest, TheConnectorUnregistersOnlyThatListsConnections) {
    auto a = makeList<PlainList>({}, 300, 100);
    auto b = makeList<PlainList>({}, 300, 100);
    std::vector<std::string> heard;
    ListConnector connector;
    // The handle is kept so that the test can see the connection go dead when its list is
    // unregistered. `register` is a C++ keyword, hence the trailing underscore.
    auto first = connector.register_(a, "x", [&](platform::core::Event&) { heard.push_back("a.x"); });
    connector.register_(a, "y", [&](platform::core::Event&) { heard.push_back("a.y"); });
    connector.register_(b, "x", [&](platform::core::Event&) { heard.push_back("b.x"); });
    EXPECT_TRUE(first->isRegistered());
    EXPECT_EQ(first->index(), -1);
    // Nothing listens to "y" on b, so four events give three entries.
    for (auto* list : {a.get(), b.get()})
        for (const char* e : {"x", "y"}) list->dispatchEventWith(e);
    EXPECT_EQ(heard, (std::vector<std::string>{"a.x", "a.y", "b.x"}));
    connector.unregisterList(a);
    EXPECT_EQ(connector.connections().size(), 1u);
    EXPECT_FALSE(first->isRegistered());
    heard.clear();
    for (auto* list : {a.get(), b.get()})
        for (const char* e : {"x", "y"}) list->dispatchEventWith(e);
    EXPECT_EQ(heard, (std::vector<std::string>{"b.x"}));
    // A connection is made only once all three are set.
    ListConnection late;
    late.event("x");
    late.list(b);
    EXPECT_FALSE(late.isRegistered());
    late.callback([&](platform::core::Event&) { heard.push_back("late"); });
    EXPECT_TRUE(late.isRegistered());
    a->dispose();
    b->dispose();
}

}  // namespace
}  // namespace zelvo::test
