/*
 * Keeps a full table of slots but display objects only for the slots near the visible band. Slots
 * are appended in order along the list; showBand then turns a band into a range of slot indexes,
 * releases the built rows outside it and makes the missing ones inside it. The map of built rows,
 * ordered by slot index, also decides the stacking order.
 */
#include "ui/components/list/BandRows.h"

#include <algorithm>

namespace zelvo {

namespace pd = platform::display;

BandRows::BandRows(Make make, Free free, bool horizontal)
    : make_(std::move(make)), free_(std::move(free)), horizontal_(horizontal) {}

void BandRows::addSlot(double start, double size) { slots_.push_back({start, size}); }

double BandRows::end() const { return slots_.empty() ? 0 : slots_.back().start + slots_.back().size; }

void BandRows::resize(int index, double size) {
    if (index < 0 || index >= count()) return;
    // Growing a slot from 30 to 50 gives 20, which is added to the start of each later slot; built
    // rows after it are then placed again from the new starts.
    const double by = size - slots_[std::size_t(index)].size;
    slots_[std::size_t(index)].size = size;
    if (by == 0) return;
    for (std::size_t i = std::size_t(index) + 1; i < slots_.size(); ++i) slots_[i].start += by;
    for (const auto& [i, row] : built_)
        if (i > index) place(row, i);
}

void BandRows::place(const std::shared_ptr<pd::DisplayObject>& row, int index) const {
    if (horizontal_) row->x(start(index));
    else row->y(start(index));
}

std::shared_ptr<pd::DisplayObject> BandRows::row(int index) const {
    const auto it = built_.find(index);
    return it == built_.end() ? nullptr : it->second;
}

void BandRows::release(int index) {
    const auto it = built_.find(index);
    if (it == built_.end()) return;
    // This copy keeps the row alive after the map entry goes, so it can leave the display and
    // still be handed to the callback.
    auto row = it->second;
    built_.erase(it);
    row->removeFromParent();
    if (free_) free_(index, row);
}

void BandRows::showBand(double from, double to) {
    from_ = from;
    to_ = to;
    // With a margin of 50, slots of 100 and a band from 200 to 400, low is 150 and high 450, so
    // slots 1 to 4 are kept.
    const double low = from - margin_, high = to + margin_;
    // The slots are in order along the list: the first one ending past `low`.
    const auto first = std::partition_point(slots_.begin(), slots_.end(),
                                            [low](const Slot& s) { return s.start + s.size <= low; });
    int begin = int(first - slots_.begin()), stop = begin;
    while (stop < count() && slots_[std::size_t(stop)].start < high) ++stop;
    // Indexes are collected first because release erases from the map, which must not happen while
    // it is being walked.
    std::vector<int> away;
    for (const auto& [i, row] : built_)
        if (i < begin || i >= stop) away.push_back(i);
    for (int i : away) release(i);
    for (int i = begin; i < stop && !disposed(); ++i) {
        if (built_.count(i) || !make_) continue;
        auto row = make_(i);
        // A slot whose row comes back null is not recorded, so the next showBand covering it asks
        // again.
        if (!row) continue;
        place(row, i);
        built_[i] = row;
        // In slot order, as a list made at once would stack them.
        addChildAt(row, int(std::distance(built_.begin(), built_.find(i))));
    }
}

void BandRows::clear() {
    // The indexes are copied out first, as release changes the map; the slots go last.
    std::vector<int> all;
    for (const auto& [i, row] : built_) all.push_back(i);
    for (int i : all) release(i);
    slots_.clear();
}

pd::Rectangle BandRows::getBounds(const pd::DisplayObject* targetSpace) const {
    const double length = end();
    pd::Rectangle box = horizontal_ ? pd::Rectangle{0, 0, length, crossSize_} : pd::Rectangle{0, 0, crossSize_, length};
    // What the built rows draw beyond their slots counts too.
    if (numChildren() > 0) box = box.unite(Sprite::getBounds(this));
    if (targetSpace == this) return box;
    return getTransformationMatrix(targetSpace).transformRect(box);
}

void BandRows::dispose() {
    if (disposed()) return;
    // Rows are cleared while the free callback is still set, so each built one is handed back
    // before the callbacks are dropped.
    clear();
    make_ = nullptr;
    free_ = nullptr;
    Sprite::dispose();
}

}  // namespace zelvo
