// The rows of a long list that have a display only near the visible band: which slots are built
// for a band, what is freed as the band moves, the size reported for all slots, a slot that
// changes its size, the sideways list and the stacking order.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

#include "platform/display/Sprite.h"
#include "ui/components/list/BandRows.h"

namespace zelvo::test {
namespace {

using platform::display::DisplayObject;
using platform::display::Sprite;

struct Kit {
    std::vector<int> made, freed;
    std::shared_ptr<BandRows> rows;
    explicit Kit(int count, double size = 30, bool horizontal = false) {
        rows = std::make_shared<BandRows>(
            [this](int i) -> std::shared_ptr<DisplayObject> {
                made.push_back(i);
                return std::make_shared<Sprite>();
            },
            [this](int i, const std::shared_ptr<DisplayObject>& row) {
                EXPECT_FALSE(row->parent()) << "out of the display before it is freed";
                freed.push_back(i);
                row->dispose();
            },
            horizontal);
        for (int i = 0; i < count; ++i) rows->addSlot(size * i, size);
        rows->crossSize(200);
        rows->margin(size);
    }
    std::set<int> built() const {
        std::set<int> out;
        for (const auto& [i, row] : rows->built()) out.insert(i);
        return out;
    }
};

TEST(BandRows, BuildsTheSlotsNearTheBandAndFreesThoseTheBandLeaves) {
    Kit kit(10000);
    kit.rows->showBand(0, 100);
    EXPECT_EQ(kit.built(), (std::set<int>{0, 1, 2, 3, 4})) << "the band and one row's margin below";
    EXPECT_EQ(kit.rows->numChildren(), 5);
    EXPECT_EQ(kit.rows->row(3)->y(), 90);

    kit.rows->showBand(600, 700);
    EXPECT_EQ(kit.built(), (std::set<int>{19, 20, 21, 22, 23, 24}));
    EXPECT_EQ(std::set<int>(kit.freed.begin(), kit.freed.end()), (std::set<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(kit.rows->numChildren(), 6);
    const auto kept = kit.rows->row(21);
    kit.rows->showBand(610, 710);
    EXPECT_EQ(kit.rows->row(21), kept) << "a row still in the band stays as it is";

    // Every slot counts for the size, built or not.
    const auto box = kit.rows->getBounds(kit.rows.get());
    EXPECT_EQ(box.height, 300000);
    EXPECT_EQ(box.width, 200);

    kit.rows->clear();
    EXPECT_TRUE(kit.rows->built().empty());
    EXPECT_EQ(kit.rows->numChildren(), 0);
    EXPECT_EQ(kit.freed.size(), kit.made.size()) << "everything made is freed";
}

TEST(BandRows, AResizedSlotMovesTheLaterRowsAndTheRowsStackInSlotOrder) {
    Kit kit(50);
    kit.rows->showBand(60, 120);
    ASSERT_EQ(kit.built(), (std::set<int>{1, 2, 3, 4}));
    kit.rows->resize(2, 90);
    EXPECT_EQ(kit.rows->row(2)->y(), 60);
    EXPECT_EQ(kit.rows->row(3)->y(), 150);
    EXPECT_EQ(kit.rows->start(49), 49 * 30 + 60);
    EXPECT_EQ(kit.rows->end(), 50 * 30 + 60);
    // Rows built later go in at their place among the built ones.
    kit.rows->showBand(0, 120);
    for (int i = 0; i + 1 < kit.rows->numChildren(); ++i)
        EXPECT_LT(kit.rows->getChildAt(i)->y(), kit.rows->getChildAt(i + 1)->y());
    // A released slot comes back only when `make` builds it again.
    kit.rows->release(0);
    EXPECT_FALSE(kit.rows->row(0));
}

TEST(BandRows, ASidewaysListPlacesAndMeasuresAlongX) {
    Kit kit(5000, 160, true);
    kit.rows->showBand(4800, 5756);
    EXPECT_EQ(*kit.built().begin(), 29);
    EXPECT_EQ(*kit.built().rbegin(), 36);
    EXPECT_EQ(kit.rows->row(30)->x(), 4800);
    EXPECT_EQ(kit.rows->row(30)->y(), 0);
    const auto box = kit.rows->getBounds(kit.rows.get());
    EXPECT_EQ(box.width, 5000 * 160);
    EXPECT_EQ(box.height, 200);
}

}  // namespace
}  // namespace zelvo::test
