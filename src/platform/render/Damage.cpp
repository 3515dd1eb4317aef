#include "platform/render/Damage.h"

#include <algorithm>
#include <limits>

namespace platform::render {

std::int64_t areaOf(const SDL_Rect& r) {
    return r.w > 0 && r.h > 0 ? static_cast<std::int64_t>(r.w) * r.h : 0;
}

bool overlaps(const SDL_Rect& a, const SDL_Rect& b) {
    return a.w > 0 && a.h > 0 && b.w > 0 && b.h > 0 && a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h &&
           b.y < a.y + a.h;
}

SDL_Rect unite(const SDL_Rect& a, const SDL_Rect& b) {
    if (areaOf(a) == 0) return b;
    if (areaOf(b) == 0) return a;
    const int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    const int x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
    return SDL_Rect{x0, y0, x1 - x0, y1 - y0};
}

SDL_Rect intersect(const SDL_Rect& a, const SDL_Rect& b) {
    const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    if (x1 <= x0 || y1 <= y0) return SDL_Rect{x0, y0, 0, 0};
    return SDL_Rect{x0, y0, x1 - x0, y1 - y0};
}

namespace {

bool sameRect(const SDL_Rect& a, const SDL_Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }

// The pixels the bounding box of two rectangles draws that neither of them needs.
std::int64_t waste(const SDL_Rect& a, const SDL_Rect& b) {
    return areaOf(unite(a, b)) - areaOf(a) - areaOf(b) + areaOf(intersect(a, b));
}

void sortByKey(const std::vector<DrawnItem>& items, std::vector<std::pair<const void*, int>>& order) {
    order.clear();
    for (std::size_t i = 0; i < items.size(); ++i) order.emplace_back(items[i].key, static_cast<int>(i));
    // Items of one key keep their drawing order, so the n-th of this frame pairs with the n-th of
    // the last.
    std::sort(order.begin(), order.end(), [](const auto& a, const auto& b) {
        return std::less<const void*>()(a.first, b.first) || (a.first == b.first && a.second < b.second);
    });
}

void add(std::vector<SDL_Rect>& damage, const SDL_Rect& r) {
    if (areaOf(r) > 0) damage.push_back(r);
}

}  // namespace

void DamageTracker::compare(std::vector<DrawnItem>& items, std::vector<SDL_Rect>& damage) {
    sortByKey(items, order_);
    match_.assign(items.size(), -1);
    lastKept_.assign(last_.size(), 0);
    // Pair the items of both frames by key (the n-th of a key with the n-th) and keep the pairs
    // that draw the same.
    std::size_t a = 0, b = 0;
    while (a < order_.size() && b < lastOrder_.size()) {
        const auto& now = order_[a];
        const auto& before = lastOrder_[b];
        if (std::less<const void*>()(now.first, before.first)) {
            ++a;
        } else if (std::less<const void*>()(before.first, now.first)) {
            ++b;
        } else {
            const DrawnItem& i = items[static_cast<std::size_t>(now.second)];
            const DrawnItem& j = last_[static_cast<std::size_t>(before.second)];
            if (i.digest == j.digest && sameRect(i.bounds, j.bounds)) {
                match_[static_cast<std::size_t>(now.second)] = before.second;
                lastKept_[static_cast<std::size_t>(before.second)] = 1;
            }
            ++a;
            ++b;
        }
    }
    // Of the equal items, the longest run that kept its order stays; the others moved among the
    // rest (patience sorting over the last frame's indices, in this frame's order).
    runValues_.clear();
    runIndex_.clear();
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (match_[i] < 0) continue;
        runValues_.push_back(match_[i]);
        runIndex_.push_back(static_cast<int>(i));
    }
    tails_.clear();
    previous_.assign(runValues_.size(), -1);
    for (std::size_t k = 0; k < runValues_.size(); ++k) {
        const int v = runValues_[k];
        auto at = std::lower_bound(tails_.begin(), tails_.end(), v,
                                   [this](int tail, int value) { return runValues_[static_cast<std::size_t>(tail)] < value; });
        if (at != tails_.begin()) previous_[k] = *(at - 1);
        if (at == tails_.end())
            tails_.push_back(static_cast<int>(k));
        else
            *at = static_cast<int>(k);
    }
    // runValues_ entries in the run are marked by turning them negative.
    for (int k = tails_.empty() ? -1 : tails_.back(); k >= 0; k = previous_[static_cast<std::size_t>(k)])
        runValues_[static_cast<std::size_t>(k)] = -1 - runValues_[static_cast<std::size_t>(k)];
    for (std::size_t k = 0; k < runValues_.size(); ++k) {
        if (runValues_[k] < 0) continue;
        // Moved: its pixels are drawn again where it was and is (the same bounds).
        const int i = runIndex_[k];
        add(damage, items[static_cast<std::size_t>(i)].bounds);
        match_[static_cast<std::size_t>(i)] = -1;
    }
    for (std::size_t i = 0; i < items.size(); ++i)
        if (match_[i] < 0) add(damage, items[i].bounds);
    for (std::size_t j = 0; j < last_.size(); ++j)
        if (!lastKept_[j]) add(damage, last_[j].bounds);
    std::swap(last_, items);
    std::swap(lastOrder_, order_);
}

void mergeDamage(std::vector<SDL_Rect>& rects, std::int64_t slack, std::size_t maxRects) {
    rects.erase(std::remove_if(rects.begin(), rects.end(), [](const SDL_Rect& r) { return areaOf(r) == 0; }), rects.end());
    if (maxRects == 0) maxRects = 1;
    for (;;) {
        // Overlapping rectangles, and close ones, become one, until no pair is left to merge.
        bool merged = true;
        while (merged) {
            merged = false;
            for (std::size_t i = 0; i < rects.size(); ++i) {
                for (std::size_t j = i + 1; j < rects.size();) {
                    if (overlaps(rects[i], rects[j]) || waste(rects[i], rects[j]) <= slack) {
                        rects[i] = unite(rects[i], rects[j]);
                        rects[j] = rects.back();
                        rects.pop_back();
                        merged = true;
                        j = i + 1;  // the grown rectangle may now reach ones passed over
                    } else {
                        ++j;
                    }
                }
            }
        }
        if (rects.size() <= maxRects) return;
        // Too many: the pair whose box wastes the fewest pixels becomes one.
        std::size_t bi = 0, bj = 1;
        std::int64_t best = std::numeric_limits<std::int64_t>::max();
        for (std::size_t i = 0; i < rects.size(); ++i)
            for (std::size_t j = i + 1; j < rects.size(); ++j)
                if (const std::int64_t w = waste(rects[i], rects[j]); w < best) {
                    best = w;
                    bi = i;
                    bj = j;
                }
        rects[bi] = unite(rects[bi], rects[bj]);
        rects[bj] = rects.back();
        rects.pop_back();
    }
}

}  // namespace platform::render
