#pragma once

#include "platform/controls/Layout.h"

namespace platform::controls {

// Items one after another along one axis with `gap` between them, each at the start of the
// cross axis: the base of the vertical and the horizontal layouts.
class StackLayout : public Layout {
public:
    explicit StackLayout(bool vertical) : vertical_(vertical) {}

    double gap() const { return gap_; }
    void gap(double v) { gap_ = v; }
    bool isVertical() const { return vertical_; }

    Point layout(const std::vector<DisplayObject*>& items, double viewWidth, double viewHeight) const override;
    Point measureUniform(int count, Point item, double viewWidth, double viewHeight) const override;
    Point positionOf(int index, int count, Point item, double viewWidth, double viewHeight) const override;
    std::pair<int, int> visibleRange(int count, Point item, const Rectangle& view) const override;
    bool stretchesItems() const override { return true; }
    Point stretchedItem(Point item, double viewWidth, double viewHeight) const override;

private:
    // Along the axis and across it, padding at the start and the end of each.
    double mainStart() const { return vertical_ ? padTop_ : padLeft_; }
    double mainEnd() const { return vertical_ ? padBottom_ : padRight_; }
    double crossStart() const { return vertical_ ? padLeft_ : padTop_; }
    double crossEnd() const { return vertical_ ? padRight_ : padBottom_; }
    Point fromAxes(double main, double cross) const { return vertical_ ? Point{cross, main} : Point{main, cross}; }

    bool vertical_;
    double gap_ = 0;
};

}  // namespace platform::controls
