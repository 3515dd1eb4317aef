#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "platform/display/Sprite.h"

namespace zelvo {

// Rows of a long list of which only those near the visible band have a display: each row is a
// slot (its start and its size along the list, down or sideways) that `make` builds when the
// band comes within `margin` of it and `free` lets go of (after it left the display) when the
// band moves away, so a list of thousands of entries holds the display objects and pictures of a
// screenful. The size the list reports to its scroll container is that of every slot (from 0 to
// the end of the last one, `crossSize` across), and what the built rows draw beyond it.
class BandRows : public platform::display::Sprite {
public:
    using Make = std::function<std::shared_ptr<platform::display::DisplayObject>(int index)>;
    using Free = std::function<void(int index, const std::shared_ptr<platform::display::DisplayObject>& row)>;

    BandRows(Make make, Free free, bool horizontal = false);

    // Appends a slot; the rows after a slot whose size changed move with `resize`.
    void addSlot(double start, double size);
    // Sets a slot's size and moves every later slot (and its built row) by the difference.
    void resize(int index, double size);
    int count() const { return int(slots_.size()); }
    double start(int index) const { return slots_[std::size_t(index)].start; }
    double size(int index) const { return slots_[std::size_t(index)].size; }
    double end() const;
    void crossSize(double value) { crossSize_ = value; }
    void margin(double value) { margin_ = value; }

    // Builds the rows of the slots within `margin` of [from, to) and frees the others.
    void showBand(double from, double to);
    // Shows the band again (after slots were added).
    void refresh() { showBand(from_, to_); }
    // The built rows, by slot.
    const std::map<int, std::shared_ptr<platform::display::DisplayObject>>& built() const { return built_; }
    std::shared_ptr<platform::display::DisplayObject> row(int index) const;
    // Frees the row of that slot, if built (the slot stays; `make` decides whether it comes back).
    void release(int index);
    // Frees every built row and forgets the slots.
    void clear();

    platform::display::Rectangle getBounds(const platform::display::DisplayObject* targetSpace) const override;
    void dispose() override;

private:
    struct Slot {
        double start, size;
    };
    void place(const std::shared_ptr<platform::display::DisplayObject>& row, int index) const;

    Make make_;
    Free free_;
    bool horizontal_;
    std::vector<Slot> slots_;
    std::map<int, std::shared_ptr<platform::display::DisplayObject>> built_;
    double from_ = 0, to_ = 0;
    double margin_ = 0;
    double crossSize_ = 0;
};

}  // namespace zelvo
