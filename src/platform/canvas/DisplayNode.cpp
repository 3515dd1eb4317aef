/*
 * Keeps the tree of drawing nodes and paints it through cairo. Parents own their children through
 * shared pointers, while a child has only a plain pointer back, so each change of the child list
 * has to keep both sides in step. Changes stamp nodes with a rising revision, which tells whether
 * a subtree differs from an earlier look. Painting goes down the tree through renderNode, which
 * applies a node's transform, alpha and filters around its content; the snapshots start at the
 * content of their target and so leave out its position.
 */
#include "platform/canvas/DisplayNode.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "platform/canvas/Filters.h"
#include "platform/canvas/Render.h"
#include "platform/canvas/TextureBridge.h"

namespace platform::canvas {
namespace {

// Shared by all nodes, so a later change anywhere has a higher number than every earlier one; the
// maximum taken in Sprite::revision depends on that.
std::atomic<std::uint64_t> gRevision{0};

}  // namespace

void DisplayNode::changed() { revision_ = ++gRevision; }

Matrix DisplayNode::transform() const {
    settle();
    Matrix m = Matrix::scaling(scaleX_, scaleY_);
    if (rotation_ != 0) m = m.then(Matrix::rotation(display::deg2rad(rotation_)));
    // The position is added last, so neither scale nor rotation affects it.
    m.tx += x_;
    m.ty += y_;
    return m;
}

void DisplayNode::removeFromParent() {
    if (!parent_) return;
    // The parent holds us; keep ourselves alive while it lets go.
    auto self = shared_from_this();
    parent_->removeChild(self);
}

Sprite::~Sprite() {
    // Children may be held elsewhere and outlive the sprite; their plain parent pointer would
    // dangle.
    for (auto& c : children_) c->parent_ = nullptr;
}

std::shared_ptr<DisplayNode> Sprite::addChild(std::shared_ptr<DisplayNode> child) {
    return addChildAt(std::move(child), numChildren());
}

std::shared_ptr<DisplayNode> Sprite::addChildAt(std::shared_ptr<DisplayNode> child, int index) {
    if (!child || child.get() == this) return child;
    if (child->parent_) {
        if (child->parent_ == this && index >= numChildren()) index = numChildren() - 1;
        // The by-value parameter keeps the child alive while its old parent drops it. Moving
        // within the same sprite takes the child out first, so the index counts without it: adding
        // A again to A, B, C turns 3 into 2 and gives B, C, A.
        child->parent_->removeChild(child);
    }
    index = std::clamp(index, 0, numChildren());
    children_.insert(children_.begin() + index, child);
    child->parent_ = this;
    changed();
    return child;
}

bool Sprite::removeChild(const std::shared_ptr<DisplayNode>& child) {
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it == children_.end()) return false;
    (*it)->parent_ = nullptr;
    children_.erase(it);
    // Without this stamp, removing the child with the highest revision would lower the sprite's
    // own result instead of raising it.
    changed();
    return true;
}

void Sprite::removeChildren() {
    for (auto& c : children_) c->parent_ = nullptr;
    children_.clear();
    changed();
}

std::shared_ptr<DisplayNode> Sprite::getChildAt(int index) const {
    if (index < 0 || index >= numChildren()) return nullptr;
    return children_[std::size_t(index)];
}

int Sprite::getChildIndex(const DisplayNode* child) const {
    for (std::size_t i = 0; i < children_.size(); ++i)
        if (children_[i].get() == child) return int(i);
    return -1;
}

Rectangle Sprite::localBounds() const {
    Rectangle r = graphics_.bounds();
    // Tracks whether r holds anything yet. Without it, a sprite with no graphics and one child
    // spanning 100 to 150 could be stretched to include the empty rectangle.
    bool any = !graphics_.empty();
    for (const auto& c : children_) {
        if (!c->visible()) continue;
        Rectangle b = c->boundsInParent();
        r = any ? r.unite(b) : b;
        any = true;
    }
    return r;
}

std::uint64_t Sprite::revision() const {
    std::uint64_t r = DisplayNode::revision();
    // The newest change in the subtree wins: with 5 here and 9 in a child the result is 9.
    // Invisible children count too.
    for (const auto& c : children_) r = std::max(r, c->revision());
    return r;
}

void Sprite::paintContent(cairo_t* cr) const {
    // The sprite's own graphics lie beneath its children, and later children cover earlier ones.
    graphics_.paint(cr);
    for (const auto& c : children_) detail::renderNode(cr, *c);
}

namespace detail {

void renderContent(cairo_t* cr, const DisplayNode& node) {
    // Keeps clips, sources and transforms set by the content from reaching whatever is painted
    // next.
    cairo_save(cr);
    node.paintContent(cr);
    cairo_restore(cr);
}

namespace {

// The device-pixel rectangle that a node's content (grown by its filters) covers under the
// current transform of `cr`, cut to the clip.
bool deviceArea(cairo_t* cr, const DisplayNode& node, int& x0, int& y0, int& x1, int& y1) {
    Rectangle b = node.localBounds();
    double xs[4] = {b.x, b.right(), b.x, b.right()};
    double ys[4] = {b.y, b.y, b.bottom(), b.bottom()};
    double l = 1e300, t = 1e300, r = -1e300, bt = -1e300;
    // All four corners are mapped, since under rotation any of them can be the outermost.
    for (int i = 0; i < 4; ++i) {
        cairo_user_to_device(cr, &xs[i], &ys[i]);
        l = std::min(l, xs[i]);
        t = std::min(t, ys[i]);
        r = std::max(r, xs[i]);
        bt = std::max(bt, ys[i]);
    }
    Rectangle dev{l - 1, t - 1, r - l + 2, bt - t + 2};  // room for anti-aliased edges
    // Each filter extends the area left by the one before it, in the order in which they are
    // applied later.
    for (const auto& f : node.filters())
        if (f) dev = f->extent(dev);
    double cx1, cy1, cx2, cy2;
    cairo_save(cr);
    // Clip extents are given in user space, so the transform is reset for the query to get device
    // pixels.
    cairo_identity_matrix(cr);
    cairo_clip_extents(cr, &cx1, &cy1, &cx2, &cy2);
    cairo_restore(cr);
    // Rounded outwards to whole pixels: 10.3 to 20.2 becomes 10 to 21.
    x0 = int(std::floor(std::max(dev.x, cx1)));
    y0 = int(std::floor(std::max(dev.y, cy1)));
    x1 = int(std::ceil(std::min(dev.right(), cx2)));
    y1 = int(std::ceil(std::min(dev.bottom(), cy2)));
    return x1 > x0 && y1 > y0 && x1 - x0 <= BitmapData::MAX_SIDE && y1 - y0 <= BitmapData::MAX_SIDE;
}

}  // namespace

void renderNode(cairo_t* cr, const DisplayNode& node) {
    if (!node.visible() || !(node.alpha() > 0)) return;
    cairo_save(cr);
    Matrix m = node.transform();
    cairo_matrix_t cm{m.a, m.b, m.c, m.d, m.tx, m.ty};
    cairo_transform(cr, &cm);
    double alpha = std::min(1.0, node.alpha());
    if (node.filters().empty()) {
        if (alpha >= 1) {
            renderContent(cr, node);
        } else {
            // The content is faded as one picture. Fading each shape by itself would let covered
            // shapes show through those above them.
            cairo_push_group(cr);
            renderContent(cr, node);
            cairo_pop_group_to_source(cr);
            cairo_paint_with_alpha(cr, alpha);
        }
        cairo_restore(cr);
        return;
    }
    // Filters work on pixels: render the content into a picture aligned to the device pixels,
    // filter it there, then composite it.
    int x0, y0, x1, y1;
    if (deviceArea(cr, node, x0, y0, x1, y1)) {
        BitmapData layer(x1 - x0, y1 - y0);
        {
            auto surface = surfaceFor(layer);
            CairoPtr lc(cairo_create(surface.get()));
            cairo_matrix_t ctm;
            cairo_get_matrix(cr, &ctm);
            // Moves device pixel (x0, y0) to the layer's corner. With x0 = 40, content at 45.5
            // lands at 5.5; as the shift is whole, edges fall on the same pixel fractions as in a
            // direct drawing.
            ctm.x0 -= x0;
            ctm.y0 -= y0;
            cairo_set_matrix(lc.get(), &ctm);
            cairo_set_antialias(lc.get(), cairo_get_antialias(cr));
            renderContent(lc.get(), node);
            lc.reset();
            cairo_surface_flush(surface.get());
        }
        for (const auto& f : node.filters())
            if (f) f->apply(layer);
        auto surface = surfaceFor(layer);
        // The layer is already in device pixels, so the node's transform must not be applied a
        // second time.
        cairo_identity_matrix(cr);
        cairo_set_source_surface(cr, surface.get(), x0, y0);
        cairo_paint_with_alpha(cr, alpha);
    }
    cairo_restore(cr);
}

}  // namespace detail

namespace {

// Whole-pixel picture sizes (fractions cut), at least 1 x 1 and cut to what a bitmap and a
// texture hold: a
// drawing of absurd bounds gives a picture of its top-left part rather than an allocation failure.
void pictureSize(double width, double height, int& w, int& h) {
    const double most = maxPictureSide();
    // NaN and infinite sizes become 1, because converting them to int is undefined; 250.7 becomes
    // 250 and 0 becomes 1.
    auto side = [most](double v) { return std::isfinite(v) ? int(std::clamp(std::floor(v), 1.0, most)) : 1; };
    w = side(width);
    // The height gives way to the pixel limit: a width of 8192 leaves at most 2048 rows. w is at
    // least 1, so the division holds.
    h = std::min(side(height), int(BitmapData::MAX_PIXELS / w));
}

}  // namespace

BitmapData snapshot(const DisplayNode& target, double* originX, double* originY) {
    Rectangle b = target.localBounds();
    if (originX) *originX = b.x;
    if (originY) *originY = b.y;
    int w, h;
    // The extra pixel makes up for the cut fraction: a width of 10.5 becomes 11.5 and then 11.
    pictureSize(b.width + 1, b.height + 1, w, h);
    BitmapData out(w, h);
    out.draw(target, Matrix::translation(-b.x, -b.y));
    return out;
}

BitmapData snapshotWithFilters(const DisplayNode& target, double* originX, double* originY) {
    Rectangle b = target.localBounds();
    Rectangle area = b;
    for (const auto& f : target.filters())
        if (f) area = f->extent(area);
    // The origin is rounded down to whole pixels, unlike in snapshot. An area from 2.4 to 9.6
    // starts at 2 and is ceil(7.6) + 1 = 9 pixels wide.
    double ox = std::floor(area.x), oy = std::floor(area.y);
    int w, h;
    pictureSize(std::ceil(area.right() - ox) + 1, std::ceil(area.bottom() - oy) + 1, w, h);
    if (originX) *originX = ox;
    if (originY) *originY = oy;
    BitmapData out(w, h);
    // Draw the target as the child of a plain holder, so that its alpha and filters apply but
    // not its position.
    auto surface = detail::surfaceFor(out);
    detail::CairoPtr cr(cairo_create(surface.get()));
    cairo_translate(cr.get(), -ox, -oy);
    cairo_save(cr.get());
    double alpha = std::min(1.0, target.alpha());
    // A fully faded target gives a transparent picture of the usual size, with the origin already
    // reported.
    if (!(alpha > 0)) return out;
    if (target.filters().empty()) {
        cairo_push_group(cr.get());
        detail::renderContent(cr.get(), target);
        cairo_pop_group_to_source(cr.get());
        cairo_paint_with_alpha(cr.get(), alpha);
    } else {
        BitmapData layer(out.width(), out.height());
        // draw leaves out the target's own alpha and filters, so the filters run once on the plain
        // content and alpha comes last.
        layer.draw(target, Matrix::translation(-ox, -oy));
        for (const auto& f : target.filters())
            if (f) f->apply(layer);
        // The layer was drawn with the origin shift, so the translation set on this context must
        // not move it again.
        cairo_identity_matrix(cr.get());
        auto ls = detail::surfaceFor(layer);
        cairo_set_source_surface(cr.get(), ls.get(), 0, 0);
        cairo_paint_with_alpha(cr.get(), alpha);
    }
    cairo_restore(cr.get());
    cr.reset();
    cairo_surface_flush(surface.get());
    return out;
}

}  // namespace platform::canvas
