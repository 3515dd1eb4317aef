#pragma once

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace platform::render {

// One thing a frame draws onto the stage (the quads one display object gave in a row, or a
// filtered object), as the damage tracker compares it from frame to frame.
struct DrawnItem {
    const void* key = nullptr;     // the display object that drew it
    std::uint64_t digest = 0;      // everything its pixels depend on
    SDL_Rect bounds{0, 0, 0, 0};   // every pixel it may touch, in output pixels
};

// Finds the pixels of the output in which a frame differs from the last one, from the items the
// two frames draw, in drawing order. A pixel's colour is made by the items whose bounds hold it,
// in their order: where every such item is the same in both frames (paired by the object that drew
// it, with an equal digest and bounds) and they keep their order, the pixel is the same. Damaged
// are the bounds of items added, removed or changed (old and new bounds), and of items that
// changed places among the others (outside the longest run of paired items that kept their order).
class DamageTracker {
public:
    // Compares `items` with the last frame's and appends the damaged rectangles to `damage`
    // (unmerged). `items` becomes the last frame's; the vector handed in gets the old storage back.
    void compare(std::vector<DrawnItem>& items, std::vector<SDL_Rect>& damage);
    // The next comparison finds every item new.
    void forget() { last_.clear(); lastOrder_.clear(); }

private:
    std::vector<DrawnItem> last_;
    // (key, index) of the last frame's and this frame's items, sorted.
    std::vector<std::pair<const void*, int>> lastOrder_, order_;
    std::vector<int> match_;         // this frame's item -> the last frame's equal item, or -1
    std::vector<char> lastKept_;     // the last frame's items found equal in this frame
    std::vector<int> runValues_, runIndex_, tails_, previous_;
};

// The pixels of a rectangle; 0 when empty.
std::int64_t areaOf(const SDL_Rect& r);
// Whether two rectangles share a pixel.
bool overlaps(const SDL_Rect& a, const SDL_Rect& b);
SDL_Rect unite(const SDL_Rect& a, const SDL_Rect& b);
SDL_Rect intersect(const SDL_Rect& a, const SDL_Rect& b);

// Merges damaged rectangles into a few: two rectangles become their bounding box when they
// overlap or when the box draws at most `slack` pixels that neither needs; then the closest pairs
// are merged until at most `maxRects` are left. Every pixel of the rectangles given stays covered,
// and the result does not overlap itself (no pixel drawn twice).
void mergeDamage(std::vector<SDL_Rect>& rects, std::int64_t slack, std::size_t maxRects);

}  // namespace platform::render
