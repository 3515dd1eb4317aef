/*
 * Checks how the difference between two frames becomes rectangles to redraw, and how a long list
 * of such rectangles is merged into a few. The tracker tests give one frame and then the next,
 * because each comparison is made against the list passed before it. Results are probed by pixel
 * and not by exact rectangle, so the tracker may report larger or differently cut areas as long as
 * the spared points stay out.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/render/Damage.h"

using namespace platform::render;

namespace {

// The right and bottom edges are outside: a rectangle at 0 with width 10 covers x 0 to 9.
bool covers(const std::vector<SDL_Rect>& rects, int x, int y) {
    for (const SDL_Rect& r : rects)
        if (x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h) return true;
    return false;
}

std::vector<SDL_Rect> damageOf(DamageTracker& tracker, std::vector<DrawnItem> items) {
    std::vector<SDL_Rect> damage;
    tracker.compare(items, damage);
    return damage;
}

}  // namespace

// Items are paired by the object that drew them: only what was added, removed, changed or moved
// among the others is damaged.
TEST(DamageTracker, DamagesWhatChangedAndWhatChangedPlaces) {
    // The integers serve only as three distinct addresses to identify the drawing objects.
    int a = 0, b = 0, c = 0;
    const DrawnItem itemA{&a, 1, SDL_Rect{0, 0, 10, 10}};
    const DrawnItem itemB{&b, 2, SDL_Rect{5, 5, 10, 10}};
    const DrawnItem itemC{&c, 3, SDL_Rect{50, 50, 10, 10}};
    struct Case {
        const char* what;
        std::vector<DrawnItem> next;
        std::vector<SDL_Point> damaged, spared;
    };
    // A moved item damages both its old and its new place. In "added", object a draws a second
    // item, so one object may own several. In "swapped" only the overlap of A and B must be
    // damaged; their other pixels are left unchecked, since redrawing either item whole is fine.
    const std::vector<Case> cases = {
        {"the same", {itemA, itemB, itemC}, {}, {{1, 1}, {7, 7}, {55, 55}}},
        {"changed digest", {itemA, DrawnItem{&b, 9, itemB.bounds}, itemC}, {{12, 12}}, {{1, 1}, {55, 55}}},
        {"moved", {itemA, itemB, DrawnItem{&c, 3, SDL_Rect{70, 70, 5, 5}}}, {{55, 55}, {72, 72}}, {{1, 1}, {12, 12}}},
        {"removed", {itemA, itemC}, {{12, 12}}, {{1, 1}, {55, 55}}},
        {"added", {itemA, itemB, itemC, DrawnItem{&a, 4, SDL_Rect{100, 0, 5, 5}}}, {{102, 2}}, {{1, 1}, {55, 55}}},
        {"swapped", {itemB, itemA, itemC}, {{7, 7}}, {{55, 55}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DamageTracker tracker;
        EXPECT_EQ(damageOf(tracker, {itemA, itemB, itemC}).size(), 3u);  // the first frame: all new
        const std::vector<SDL_Rect> damage = damageOf(tracker, c.next);
        for (const SDL_Point& p : c.damaged) EXPECT_TRUE(covers(damage, p.x, p.y)) << p.x << "," << p.y;
        for (const SDL_Point& p : c.spared) EXPECT_FALSE(covers(damage, p.x, p.y)) << p.x << "," << p.y;
        EXPECT_TRUE(damageOf(tracker, c.next).empty());  // and then nothing more
    }
}

// Merged damage covers every damaged pixel, never a pixel twice, in at most the rectangles asked.
TEST(DamageMerge, FewRectanglesThatCoverEveryDamagedPixelOnce) {
    std::vector<SDL_Rect> given;
    // Scattered by fixed arithmetic, so every run gets the same list: i = 39 gives x 183, y 267,
    // width 14, height 9.
    for (int i = 0; i < 40; ++i) given.push_back(SDL_Rect{(i * 97) % 900, (i * 53) % 600, 5 + i % 30, 4 + i % 17});
    given.push_back(SDL_Rect{10, 10, 30, 30});
    given.push_back(SDL_Rect{30, 30, 30, 30});  // overlaps the one before
    for (std::size_t maxRects : {1u, 3u, 8u}) {
        SCOPED_TRACE(maxRects);
        std::vector<SDL_Rect> merged = given;
        mergeDamage(merged, 64 * 64, maxRects);
        EXPECT_LE(merged.size(), maxRects);
        for (const SDL_Rect& r : given)
            for (int y = r.y; y < r.y + r.h; ++y)
                for (int x = r.x; x < r.x + r.w; ++x) ASSERT_TRUE(covers(merged, x, y));
        for (std::size_t i = 0; i < merged.size(); ++i)
            for (std::size_t j = i + 1; j < merged.size(); ++j) EXPECT_FALSE(overlaps(merged[i], merged[j]));
    }
    // Close rectangles become one; far ones stay apart.
    std::vector<SDL_Rect> pair = {SDL_Rect{0, 0, 10, 10}, SDL_Rect{12, 0, 10, 10}, SDL_Rect{500, 500, 10, 10}};
    mergeDamage(pair, 64, 8);
    ASSERT_EQ(pair.size(), 2u);
    // The first two join into 22 x 10, which is 220 pixels, and the far one adds 100. Summing the
    // areas keeps the check independent of the order of the result.
    EXPECT_EQ(areaOf(pair[0]) + areaOf(pair[1]), 22 * 10 + 100);
}
