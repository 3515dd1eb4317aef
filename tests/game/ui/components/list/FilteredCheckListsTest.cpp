// The filtered and check lists: the filter and its count event, single and multi checking by
// taps and by calls, two pickers tied by the connector, and taps on the row against the box.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "game/core/assets/AssetsFixture.h"
#include "game/support/TouchSteps.h"
#include "game/ui/components/list/ListKit.h"
#include "platform/display/Director.h"
#include "platform/display/Stage.h"
#include "ui/components/list/ListConnector.h"
#include "ui/components/list/events/ListEvents.h"
#include "ui/components/list/events/ListItemEvents.h"

namespace zelvo::test {
namespace {

using platform::display::Point;

// Layout of the lists that picker makes; 3 x 200 matches the width of 600 it passes.
const Layout GRID{Layout::Grid, 3, 200};

// Ids count up from 1 in the order of the names, so the tests can address a row by its position:
// the second name is row 2.
std::vector<Json> named(const std::vector<std::string>& names) {
    std::vector<Json> out;
    for (std::size_t i = 0; i < names.size(); ++i) out.push_back(Json{{"id", int(i) + 1}, {"name", names[i]}});
    return out;
}

// Puts lists on a real stage and taps them through it, so events travel the same way as for a
// player. The helpers find a row or its box by id, and hear writes the events down as "who type
// id" lines in events, which the tests compare in order.
class FilteredCheckListsTest : public GeneratedArt {
protected:
    template <class List>
    std::shared_ptr<List> picker(std::vector<Json> records, double height = 150, double y = 0) {
        // The list goes on the stage at once because taps are played there. The y lets two lists
        // stand one below the other without covering each other.
        auto list = makeList<List>(std::move(records), 600, height, GRID, 35, 200);
        list->y(y);
        director.stage().addChild(list);
        return list;
    }
    // Writes down the events of `type` that reach `target`, with the id of their render.
    void hear(platform::core::EventDispatcher& target, const std::string& type, const std::string& who) {
        // The type and the name are captured by value, since the strings passed in may be
        // temporaries that are gone when the event arrives.
        target.addEventListener(type, [this, type, who](platform::core::Event& e) {
            const auto* r = e.dataAs<std::shared_ptr<IScrollItemRender>>();
            // An event that carries no render, or an empty one, is written with "-" in place of
            // the id.
            events.push_back(who + " " + type + " " + (r && *r ? std::to_string((*r)->id()) : "-"));
        });
    }
    // A tap, held `ms`, on a point of a display object (in its own coordinates).
    void tap(platform::display::DisplayObject& on, Point local, std::int64_t ms = 50) {
        // Converting through the object itself keeps the tap on target wherever the layout has put
        // the row.
        const Point p = on.localToGlobal(local);
        play(director.stage(), *rt, {down(p.x, p.y), wait(ms), up(p.x, p.y)});
    }
    // The id must exist, as the result is dereferenced unchecked, and the group must hold checked
    // rows for the cast to be valid.
    static BaseCheckedItemRender& row(IScrollGroupList& group, int id) {
        return static_cast<BaseCheckedItemRender&>(*group.getItemById(id));
    }
    // A row has either a check box or a radio element. This picks the one present, so the same
    // tests can tap both kinds.
    static CheckBox& box(BaseCheckedItemRender& r) {
        return r.checkBoxElement() ? static_cast<CheckBox&>(*r.checkBoxElement()) : *r.radioElement();
    }
    // Empties the stage while the fixture is still whole. The listeners added by hear hold this
    // and write into events, which is destroyed before director.
    void TearDown() override { director.stage().removeChildren(0, -1, true); }

    platform::display::Director director{*rt, 1100, 724};
    std::vector<std::string> events;
};

TEST_F(FilteredCheckListsTest, TheFilterShowsTheMatchingRowsAndTellsTheirCount) {
    auto list = makeList<FilterList>(named({"Anna", "Joan", "Bob"}), 300, 40);
    director.stage().addChild(list);
    auto& group = list->group();
    std::vector<int> counts;
    list->addEventListener(ListEvents::LIST_CONTENT_UPDATED,
                           [&](platform::core::Event& e) { counts.push_back(*e.dataAs<int>()); });
    // Reads the group's children, so it gives the rows on display in their order and not all the
    // rows held.
    auto titles = [&] {
        std::vector<std::string> out;
        for (int i = 0; i < group.numChildren(); ++i)
            out.push_back(static_cast<IScrollItemRender&>(*group.getChildAt(i)).viewDataObject()["title"]);
        return out;
    };
    // Scrolled down first, so that the move back to position 1 when the filter is set can be seen.
    list->scrollContainer()->verticalScrollPosition(20);
    // Matches in any part of the name and without regard to case: "AN" finds Anna and Joan but not
    // Bob.
    list->itemFilter("AN");
    EXPECT_EQ(counts, std::vector<int>{2});
    EXPECT_EQ(titles(), (std::vector<std::string>{"Anna", "Joan"}));
    EXPECT_EQ(list->scrollContainer()->verticalScrollPosition(), 1);
    EXPECT_EQ(list->scrollContainer()->contentHeight(), 2 * 30);
    EXPECT_EQ(group.getCountItems(), 2);

    // Setting the same filter again, on the list or on the group, must neither redraw nor send a
    // second count.
    const int draws = group.draws;
    list->itemFilter("AN");
    group.itemFilter("AN");
    EXPECT_EQ(counts.size(), 1u);
    EXPECT_EQ(group.draws, draws);

    list->itemFilter("");
    EXPECT_EQ(counts, (std::vector<int>{2, 3}));
    EXPECT_EQ(titles().size(), 3u);
    EXPECT_EQ(list->scrollContainer()->contentHeight(), 3 * 30);

    list->itemFilter("zz");
    // No match is still reported, as a count of 0.
    EXPECT_EQ(counts.back(), 0);
    EXPECT_EQ(group.numChildren(), 0);

    // A row that arrives while a filter is set is shown when it passes the filter.
    list->itemFilter("jo");
    group.addItem(Json{{"id", 9}, {"name", "Johanna"}});
    group.addItem(Json{{"id", 10}, {"name", "Kim"}});
    EXPECT_EQ(titles(), (std::vector<std::string>{"Joan", "Johanna"}));
    group.removeById(9);
    EXPECT_EQ(titles(), (std::vector<std::string>{"Joan"}));
}

TEST_F(FilteredCheckListsTest, ANameCutOnScreenIsFoundByAPartBeyondTheCut) {
    auto list = makeList<FilterList>(named({"Bartholomew Alexandrovich Wellington-Smythe", "Ann", "Анна Павлова"}), 300, 200);
    auto& group = list->group();
    const auto& cut = static_cast<BaseItemRender&>(*group.getItemById(1)).title()->text();
    // Confirms that the name really is cut on screen; with the whole name visible, finding
    // "smythe" would prove nothing.
    ASSERT_TRUE(cut.ends_with("..."));
    ASSERT_EQ(cut.find("Smythe"), std::string::npos);
    list->itemFilter("smythe");
    ASSERT_EQ(group.filteredItems().size(), 1u);
    EXPECT_EQ(group.filteredItems()[0], group.getItemById(1));
    // Case is folded beyond ASCII.
    list->itemFilter("АН");
    // The filter is in Cyrillic capitals, so it finds the third name alone. The Latin "Ann" looks
    // similar but is made of other characters.
    ASSERT_EQ(group.filteredItems().size(), 1u);
    EXPECT_EQ(group.filteredItems()[0], group.getItemById(3));
    // This list was never put on the stage, so TearDown would not reach it.
    list->dispose();
}

TEST_F(FilteredCheckListsTest, ASingleGroupKeepsOneCheckedRowAndASecondTapUnchecks) {
    auto list = picker<RadioList>(named({"Anna", "Joan", "Bob", "Kim"}));
    auto& group = list->group();
    hear(*list, ListItemEvents::CHECKED, "list");
    hear(*list, ListItemEvents::UNCHECKED, "list");
    hear(group, ListItemEvents::UNCHECKED, "group");
    for (int id : {1, 2}) hear(row(group, id), ListItemEvents::UNCHECKED, "row");

    tap(box(row(group, 1)), {5, 5});
    tap(box(row(group, 2)), {5, 5});
    // Checking row 2 unchecks row 1 without any "unchecked" event, from the list, the group or the
    // row. Listeners must take the new "checked" as the sign that the old one is gone.
    EXPECT_EQ(events, (std::vector<std::string>{"list checked 1", "list checked 2"}));
    EXPECT_FALSE(row(group, 1).checked());
    EXPECT_FALSE(box(row(group, 1)).checked());
    EXPECT_EQ(list->getCheckedItem()->id(), 2);

    events.clear();
    tap(box(row(group, 2)), {5, 5});
    // Tapping the checked row again is told by the group first and then by the row, but not by the
    // list, so a listener on the list alone does not hear it.
    EXPECT_EQ(events, (std::vector<std::string>{"group unchecked 2", "row unchecked 2"}));
    EXPECT_EQ(list->getCheckedItem(), nullptr);

    // Calls change the state silently.
    events.clear();
    list->setCheckedItem(3);
    EXPECT_TRUE(box(row(group, 3)).checked());
    list->setCheckedItem(4);
    EXPECT_FALSE(row(group, 3).checked());
    // An unknown id changes nothing: row 4 stays checked.
    list->setCheckedItem(77);  // no such row
    EXPECT_EQ(list->getCheckedItem()->id(), 4);
    list->resetCheckedItems();
    EXPECT_EQ(list->getCheckedItem(), nullptr);
    EXPECT_FALSE(row(group, 4).checked());
    EXPECT_TRUE(events.empty());
    // A removed row is not the checked one any more.
    list->setCheckedItem(1);
    // Removing the row clears the group's checked item as well, so getCheckedItem does not return
    // a row that is no longer in the list.
    group.removeById(1);
    EXPECT_EQ(list->getCheckedItem(), nullptr);
}

TEST_F(FilteredCheckListsTest, TwoTiedSingleListsKeepAtMostOneCheckedRowAcrossBoth) {
    auto friends = picker<RadioList>(named({"Anna", "Joan", "Bob"}), 80, 0);
    auto invitable = picker<FilterRadioList>(named({"Kim", "Lee", "Max"}), 150, 200);
    ListConnector connector;
    // Each list's "checked" resets the other one. This cannot go round in circles, because a reset
    // sends no events.
    connector.register_(friends, ListItemEvents::CHECKED, [&](platform::core::Event&) { invitable->resetCheckedItems(); });
    connector.register_(invitable, ListItemEvents::CHECKED, [&](platform::core::Event&) { friends->resetCheckedItems(); });
    auto checkedCount = [&] {
        int n = 0;
        for (auto* g : {static_cast<IScrollGroupList*>(&friends->group()), static_cast<IScrollGroupList*>(&invitable->group())})
            for (int id = 1; id <= 3; ++id) n += row(*g, id).checked();
        return n;
    };
    tap(box(row(friends->group(), 2)), {5, 5});
    EXPECT_EQ(checkedCount(), 1);
    tap(box(row(invitable->group(), 3)), {5, 5});
    EXPECT_EQ(checkedCount(), 1);
    EXPECT_EQ(friends->getCheckedItem(), nullptr);
    EXPECT_EQ(invitable->getCheckedItem()->id(), 3);
    // A short tap on the row's background, away from the box, checks it just as the box does.
    tap(*row(friends->group(), 1).background(), {150, 10});
    EXPECT_EQ(checkedCount(), 1);
    EXPECT_EQ(friends->getCheckedItem()->id(), 1);
    EXPECT_EQ(invitable->getCheckedItem(), nullptr);
    // The two handlers refer to local variables of this test, while the lists stay on the stage
    // until TearDown, so they are unregistered before those variables go.
    connector.unregisterList(friends);
    connector.unregisterList(invitable);
}

TEST_F(FilteredCheckListsTest, AMultiGroupListsEachCheckedRowOnce) {
    auto list = picker<MultiList>(named({"Anna", "Joan", "Bob", "Kim"}));
    auto& group = list->group();
    hear(*list, ListItemEvents::CHECKED, "list");
    hear(*list, ListItemEvents::UNCHECKED, "list");
    list->setCheckedItem(2, true);
    // Checking the same row twice must list it once, and unchecking row 3, which was never
    // checked, must add nothing.
    list->setCheckedItem(2, true);
    list->setCheckedItem(3, false);
    ASSERT_EQ(list->getCheckedItems().size(), 1u);
    EXPECT_TRUE(list->isChecked(2));
    EXPECT_FALSE(list->isChecked(3));
    EXPECT_FALSE(list->isChecked(99));
    EXPECT_TRUE(box(row(group, 2)).checked());

    // A "checked" from a row already listed is not passed on.
    auto listedRow = group.getItemById(2);
    listedRow->dispatchEventWith(ListItemEvents::CHECKED, false, listedRow);
    EXPECT_TRUE(events.empty());

    tap(box(row(group, 4)), {5, 5});
    tap(*row(group, 1).background(), {150, 10});
    EXPECT_EQ(events, (std::vector<std::string>{"list checked 4", "list checked 1"}));
    ASSERT_EQ(list->getCheckedItems().size(), 3u);
    // Checked rows are kept in the order they were checked, here 2, 4, 1, so index 1 holds row 4.
    EXPECT_EQ(list->getCheckedItems()[1]->id(), 4);
    tap(box(row(group, 4)), {5, 5});
    // Unlike the single list, the multi list passes "unchecked" on to its own listeners.
    EXPECT_EQ(events.back(), "list unchecked 4");
    EXPECT_EQ(list->getCheckedItems().size(), 2u);

    events.clear();
    list->resetCheckedItems();
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(list->getCheckedItems().empty());
    for (int id = 1; id <= 4; ++id) EXPECT_FALSE(row(group, id).checked()) << id;

    list->setCheckedItem(3);
    group.removeById(3);
    EXPECT_TRUE(list->getCheckedItems().empty());
}

TEST_F(FilteredCheckListsTest, ACheckedRowScrolledOutAndBackIsStillChecked) {
    auto list = picker<RadioList>(rows(90, 1), 80);
    auto& group = list->group();
    tap(box(row(group, 2)), {5, 5});
    auto& container = *list->scrollContainer();
    container.verticalScrollPosition(600);
    rt->advance(100);
    // The row has left the display but the group still finds it by id. The checked state lives in
    // that kept object, which is why it survives the scrolling.
    EXPECT_EQ(group.getItemById(2)->parent(), nullptr);
    container.verticalScrollPosition(0);
    rt->advance(100);
    ASSERT_EQ(group.getItemById(2)->parent(), &group);
    EXPECT_TRUE(row(group, 2).checked());
    EXPECT_TRUE(box(row(group, 2)).checked());
    EXPECT_EQ(list->getCheckedItem()->id(), 2);
}

TEST_F(FilteredCheckListsTest, ALongPressOnTheBackgroundDoesNothingButOnTheBoxToggles) {
    auto list = picker<MultiList>(named({"Anna", "Joan"}));
    auto& group = list->group();
    hear(*list, ListItemEvents::CHECKED, "list");
    // Held for 600 ms instead of the usual 50, the press no longer counts as a tap on the
    // background; the same hold on the box below still toggles it.
    tap(*row(group, 1).background(), {150, 10}, 600);
    EXPECT_FALSE(row(group, 1).checked());
    EXPECT_TRUE(events.empty());
    tap(box(row(group, 1)), {5, 5}, 600);
    EXPECT_TRUE(row(group, 1).checked());
    EXPECT_EQ(events, std::vector<std::string>{"list checked 1"});
    // The background is one texture of the row's own, 201 x (box bottom + 1), freed with the row.
    auto& background = *row(group, 1).background();
    ASSERT_EQ(background.numChildren(), 1);
    auto texture = static_cast<platform::display::Image&>(*background.getChildAt(0)).texture();
    EXPECT_EQ(texture->width(), 201);
    EXPECT_EQ(texture->height(), box(row(group, 1)).y() + box(row(group, 1)).height() + 1);
    // Rows must not share this texture, because freeing one row would take the background away
    // from another.
    EXPECT_NE(texture, static_cast<platform::display::Image&>(*row(group, 2).background()->getChildAt(0)).texture());
}

}  // namespace
}  // namespace zelvo::test
