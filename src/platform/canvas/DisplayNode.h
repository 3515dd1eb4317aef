#pragma once

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/canvas/BitmapData.h"
#include "platform/canvas/Geometry.h"
#include "platform/canvas/Graphics.h"

namespace platform::canvas {

class BitmapFilter;
class Sprite;

// An object of the native drawing layer: vector shapes and text that are drawn into bitmaps
// (never onto the GPU stage directly). Position, scale, rotation (degrees, clockwise), alpha
// and filters apply when the object is drawn as a child of another.
class DisplayNode : public std::enable_shared_from_this<DisplayNode> {
public:
    using Filters = std::vector<std::shared_ptr<const BitmapFilter>>;

    DisplayNode() = default;
    DisplayNode(const DisplayNode&) = delete;
    DisplayNode& operator=(const DisplayNode&) = delete;
    virtual ~DisplayNode() = default;

    double x() const {
        settle();
        return x_;
    }
    void x(double v) { x_ = v; changed(); }
    double y() const { return y_; }
    void y(double v) { y_ = v; changed(); }
    double scaleX() const { return scaleX_; }
    void scaleX(double v) { scaleX_ = v; changed(); }
    double scaleY() const { return scaleY_; }
    void scaleY(double v) { scaleY_ = v; changed(); }
    double rotation() const { return rotation_; }
    void rotation(double degrees) { rotation_ = degrees; changed(); }
    double alpha() const { return alpha_; }
    void alpha(double v) { alpha_ = v; changed(); }
    bool visible() const { return visible_; }
    void visible(bool v) { visible_ = v; changed(); }
    const std::string& name() const { return name_; }
    void name(std::string v) { name_ = std::move(v); }

    const Filters& filters() const { return filters_; }
    void filters(Filters f) { filters_ = std::move(f); changed(); }

    // Position, rotation and scale as one transform into the parent's coordinates.
    Matrix transform() const;
    Sprite* parent() const { return parent_; }
    void removeFromParent();

    // The bounds of the content in the object's own coordinates (filters not included).
    virtual Rectangle localBounds() const = 0;
    // The bounds in the parent's coordinates.
    Rectangle boundsInParent() const { return transform().transformRect(localBounds()); }
    virtual double width() const { return boundsInParent().width; }
    virtual double height() const { return boundsInParent().height; }

    // Grows whenever this object or anything inside it changes; a cached picture of it is
    // stale when the revision differs from the one it was made at.
    virtual std::uint64_t revision() const { return revision_; }

    // Paints the content in the object's own coordinates (used by the drawing pipeline).
    virtual void paintContent(cairo_t* cr) const = 0;

protected:
    void changed();
    // Brings deferred work up to date before a position is read (a text field that sizes itself
    // to its text moves when it lays out).
    virtual void settle() const {}

private:
    friend class Sprite;
    double x_ = 0, y_ = 0, scaleX_ = 1, scaleY_ = 1, rotation_ = 0, alpha_ = 1;
    bool visible_ = true;
    std::string name_;
    Filters filters_;
    Sprite* parent_ = nullptr;
    std::uint64_t revision_ = 0;
};

// A vector drawing.
class Shape : public DisplayNode {
public:
    // Drawing commands; call `changed()` through `touch()` after drawing into a shape that is
    // already cached somewhere (a fresh shape needs nothing).
    Graphics& graphics() {
        changed();
        return graphics_;
    }
    const Graphics& graphics() const { return graphics_; }

    Rectangle localBounds() const override { return graphics_.bounds(); }
    void paintContent(cairo_t* cr) const override { graphics_.paint(cr); }

private:
    Graphics graphics_;
};

// A vector drawing that holds children, drawn over it in order.
class Sprite : public DisplayNode {
public:
    ~Sprite() override;

    Graphics& graphics() {
        changed();
        return graphics_;
    }
    const Graphics& graphics() const { return graphics_; }

    // Adds a child on top (taking it from its previous parent); returns it.
    std::shared_ptr<DisplayNode> addChild(std::shared_ptr<DisplayNode> child);
    std::shared_ptr<DisplayNode> addChildAt(std::shared_ptr<DisplayNode> child, int index);
    // Removes a child; returns whether it was one.
    bool removeChild(const std::shared_ptr<DisplayNode>& child);
    void removeChildren();
    int numChildren() const { return int(children_.size()); }
    std::shared_ptr<DisplayNode> getChildAt(int index) const;
    int getChildIndex(const DisplayNode* child) const;

    Rectangle localBounds() const override;
    std::uint64_t revision() const override;
    void paintContent(cairo_t* cr) const override;

private:
    Graphics graphics_;
    std::vector<std::shared_ptr<DisplayNode>> children_;
};

// A transparent picture of a native drawing, as the screens turn drawings into GPU pictures:
// the target's content bounds in its own coordinates, one pixel wider and higher (sizes cut to
// whole pixels), with the content drawn smoothed and shifted so that the bounds' top-left
// corner lands at (0, 0). The target's own transform, alpha and filters are not applied (its
// children's are). `origin`, when given, receives the bounds' corner.
BitmapData snapshot(const DisplayNode& target, double* originX = nullptr, double* originY = nullptr);

// The same with the target's own alpha and filters applied, the picture grown to hold what the
// filters add (a label with its shadows). `originX`/`originY` receive where the target's
// (0, 0) lands in the picture, negated: draw the picture at (x + originX, y + originY).
BitmapData snapshotWithFilters(const DisplayNode& target, double* originX = nullptr, double* originY = nullptr);

}  // namespace platform::canvas
