/*
 * Records drawing calls as a list of elements, each a run of path segments with the fill and line
 * that go with it, and replays the list through cairo. Pen calls append to the last element; a
 * change of fill or line starts a new one, or restyles the last while it has no segments. The
 * shape calls are built from the pen calls, so pen and sub-path start stay in step with the list.
 * Painting and measuring both rebuild cairo paths through addPath and leave the list as it is.
 */
#include "platform/canvas/Graphics.h"

#include <algorithm>
#include <cmath>

#include "platform/canvas/Render.h"

namespace platform::canvas {
namespace {

constexpr double kKappa = 0.5522847498307936;  // cubic approximation of a quarter circle
// On a linear gradient's axis ratio 0 falls at -819.2 and ratio 255 at 819.2, before the fill's
// matrix is applied.
constexpr double kGradientHalf = 819.2;

}  // namespace

// The styles go with the commands, so a fill or line must be set again before the next shape
// shows.
void Graphics::clear() {
    elements_.clear();
    fill_.reset();
    line_.reset();
    penX_ = penY_ = startX_ = startY_ = 0;
}

// The reference points into elements_, so it must not be kept across a call that adds an element.
Graphics::Element& Graphics::current() {
    if (elements_.empty()) elements_.push_back(Element{fill_, line_, {}});
    return elements_.back();
}

// An element without segments is restyled instead of followed by another, so lineStyle and then
// beginFill leave one element that carries both.
void Graphics::startElement(std::optional<Fill> fill) {
    if (!elements_.empty() && elements_.back().segments.empty()) {
        elements_.back().fill = std::move(fill);
        elements_.back().line = line_;
        return;
    }
    elements_.push_back(Element{std::move(fill), line_, {}});
}

// Moves only the pen, so drawing goes on from the start of the shape just ended. No segment is
// recorded: cairo closes open sub-paths itself when it fills, and the stroke gets no extra edge.
void Graphics::closeFill() {
    if (!elements_.empty() && elements_.back().fill && !elements_.back().segments.empty()) {
        penX_ = startX_;
        penY_ = startY_;
    }
}

void Graphics::lineStyle() {
    line_.reset();
    if (!elements_.empty() && !elements_.back().segments.empty()) {
        // A style change in mid-path needs a new element, as an element has one line for all its
        // segments. The Move to the pen lets the next segment carry on from where the last one
        // ended.
        elements_.push_back(Element{fill_, line_, {}});
        elements_.back().segments.push_back({Segment::Move, {penX_, penY_}});
    } else {
        current().line = line_;
    }
}

void Graphics::lineStyle(double thickness, std::uint32_t color, double alpha, bool pixelHinting, CapsStyle caps,
                         JointStyle joints, double miterLimit) {
    // A negative thickness becomes 0, which paint draws as a hairline.
    line_ = Line{std::max(0.0, thickness), color & 0xFFFFFF, std::clamp(alpha, 0.0, 1.0), pixelHinting, caps,
                 joints, miterLimit};
    if (!elements_.empty() && !elements_.back().segments.empty()) {
        elements_.push_back(Element{fill_, line_, {}});
        elements_.back().segments.push_back({Segment::Move, {penX_, penY_}});
    } else {
        current().line = line_;
    }
}

void Graphics::beginFill(std::uint32_t color, double alpha) {
    // Must come before startElement, as it looks at the last element to decide whether the pen
    // goes back.
    closeFill();
    Fill f;
    f.color = color & 0xFFFFFF;
    f.alpha = std::clamp(alpha, 0.0, 1.0);
    fill_ = f;
    startElement(fill_);
}

void Graphics::beginGradientFill(GradientType type, std::vector<std::uint32_t> colors, std::vector<double> alphas,
                                 std::vector<double> ratios, const Matrix& matrix, SpreadMethod spread,
                                 double focalPointRatio) {
    closeFill();
    Fill f;
    f.gradient = true;
    f.type = type;
    // The shortest list decides: 3 colours, 2 alphas and 3 ratios give 2 stops. Equal lengths let
    // setFillSource index all three lists with one counter.
    std::size_t n = std::min({colors.size(), alphas.size(), ratios.size()});
    colors.resize(n);
    alphas.resize(n);
    ratios.resize(n);
    f.colors = std::move(colors);
    f.alphas = std::move(alphas);
    f.ratios = std::move(ratios);
    f.matrix = matrix;
    f.spread = spread;
    f.focal = std::clamp(focalPointRatio, -1.0, 1.0);
    fill_ = f;
    startElement(fill_);
}

// The line style stays set, so segments drawn from here on are stroked but not filled.
void Graphics::endFill() {
    closeFill();
    fill_.reset();
    startElement(std::nullopt);
}

void Graphics::moveTo(double x, double y) {
    current().segments.push_back({Segment::Move, {x, y}});
    penX_ = startX_ = x;
    penY_ = startY_ = y;
}

void Graphics::lineTo(double x, double y) {
    auto& e = current();
    // An element must begin with a Move: straight after clear, lineTo(10, 0) records Move (0, 0)
    // and then LineTo (10, 0).
    if (e.segments.empty()) e.segments.push_back({Segment::Move, {penX_, penY_}});
    e.segments.push_back({Segment::LineTo, {x, y}});
    penX_ = x;
    penY_ = y;
}

void Graphics::curveTo(double cx, double cy, double ax, double ay) {
    // The quadratic curve as the cubic with the same shape.
    double x0 = penX_, y0 = penY_;
    // Each cubic control point lies two thirds of the way from its end point to the quadratic one:
    // from x 0 to 30 with the control at 15 they are 10 and 20.
    cubicCurveTo(x0 + 2.0 / 3.0 * (cx - x0), y0 + 2.0 / 3.0 * (cy - y0), ax + 2.0 / 3.0 * (cx - ax),
                 ay + 2.0 / 3.0 * (cy - ay), ax, ay);
}

void Graphics::cubicCurveTo(double c1x, double c1y, double c2x, double c2y, double ax, double ay) {
    auto& e = current();
    if (e.segments.empty()) e.segments.push_back({Segment::Move, {penX_, penY_}});
    e.segments.push_back({Segment::Cubic, {c1x, c1y, c2x, c2y, ax, ay}});
    penX_ = ax;
    penY_ = ay;
}

void Graphics::drawRect(double x, double y, double w, double h) {
    drawRoundRectComplex(x, y, w, h, 0, 0, 0, 0);
}

void Graphics::drawRoundRect(double x, double y, double w, double h, double ew, double eh) {
    if (eh < 0) eh = ew;
    double rx = std::max(0.0, ew / 2), ry = std::max(0.0, eh / 2);
    // Equal radii are limited together by the shorter side, unequal ones each by their own axis.
    // In a 100 x 20 box, corners of 40 x 40 get radius 10, while corners of 40 x 30 get 20 across
    // and 10 down.
    if (rx == ry) {
        drawRoundRectComplex(x, y, w, h, rx, rx, rx, rx);
        return;
    }
    // Elliptic corners: the same walk with separate radii on the two axes.
    rx = std::min(rx, std::abs(w) / 2);
    ry = std::min(ry, std::abs(h) / 2);
    double kx = rx * kKappa, ky = ry * kKappa;
    moveTo(x + rx, y);
    lineTo(x + w - rx, y);
    cubicCurveTo(x + w - rx + kx, y, x + w, y + ry - ky, x + w, y + ry);
    lineTo(x + w, y + h - ry);
    cubicCurveTo(x + w, y + h - ry + ky, x + w - rx + kx, y + h, x + w - rx, y + h);
    lineTo(x + rx, y + h);
    cubicCurveTo(x + rx - kx, y + h, x, y + h - ry + ky, x, y + h - ry);
    lineTo(x, y + ry);
    cubicCurveTo(x, y + ry - ky, x + rx - kx, y, x + rx, y);
    current().segments.push_back({Segment::Close, {}});
    penX_ = startX_;
    penY_ = startY_;
}

void Graphics::drawRoundRectComplex(double x, double y, double w, double h, double tl, double tr, double bl,
                                    double br) {
    // Half the shorter side is the largest radius at which neighbouring corners do not overlap.
    // The absolute values keep the limit from going below 0, which std::clamp needs of its upper
    // bound.
    double limit = std::min(std::abs(w), std::abs(h)) / 2;
    auto r = [limit](double v) { return std::clamp(v, 0.0, limit); };
    tl = r(tl);
    tr = r(tr);
    bl = r(bl);
    br = r(br);
    moveTo(x + tl, y);
    lineTo(x + w - tr, y);
    // The control points sit kKappa of the radius along the tangents: with radius 10 they are
    // about 4.48 from the corner. A zero radius adds no curve, so the two edges meet in the corner
    // itself.
    if (tr > 0) cubicCurveTo(x + w - tr + tr * kKappa, y, x + w, y + tr - tr * kKappa, x + w, y + tr);
    lineTo(x + w, y + h - br);
    if (br > 0) cubicCurveTo(x + w, y + h - br + br * kKappa, x + w - br + br * kKappa, y + h, x + w - br, y + h);
    lineTo(x + bl, y + h);
    if (bl > 0) cubicCurveTo(x + bl - bl * kKappa, y + h, x, y + h - bl + bl * kKappa, x, y + h - bl);
    lineTo(x, y + tl);
    if (tl > 0) cubicCurveTo(x, y + tl - tl * kKappa, x + tl - tl * kKappa, y, x + tl, y);
    current().segments.push_back({Segment::Close, {}});
    penX_ = startX_;
    penY_ = startY_;
}

void Graphics::drawCircle(double x, double y, double radius) {
    drawEllipse(x - radius, y - radius, radius * 2, radius * 2);
}

// Four quarter curves, starting and ending at the right-hand point. The last one leaves the pen on
// the sub-path's start, so it needs no reset after the Close.
void Graphics::drawEllipse(double x, double y, double w, double h) {
    double rx = w / 2, ry = h / 2, cx = x + rx, cy = y + ry;
    double kx = rx * kKappa, ky = ry * kKappa;
    moveTo(cx + rx, cy);
    cubicCurveTo(cx + rx, cy + ky, cx + kx, cy + ry, cx, cy + ry);
    cubicCurveTo(cx - kx, cy + ry, cx - rx, cy + ky, cx - rx, cy);
    cubicCurveTo(cx - rx, cy - ky, cx - kx, cy - ry, cx, cy - ry);
    cubicCurveTo(cx + kx, cy - ry, cx + rx, cy - ky, cx + rx, cy);
    current().segments.push_back({Segment::Close, {}});
}

// Moves and closes alone draw nothing. Styles are not looked at, so a path without fill or line
// still counts as content.
bool Graphics::empty() const {
    for (const auto& e : elements_)
        for (const auto& s : e.segments)
            if (s.kind == Segment::LineTo || s.kind == Segment::Cubic) return false;
    return true;
}

// Makes the element cairo's current path. With `snap`, points are rounded in device space and
// turned back into user space, so they land on the pixel grid under the current transform.
void Graphics::addPath(cairo_t* cr, const Element& e, bool snap) const {
    double width = 1;
    if (snap && e.line) {
        cairo_matrix_t m;
        cairo_get_matrix(cr, &m);
        // The square root of the area factor serves as the scale: thickness 1.5 at scale 2 gives 3
        // device pixels, an odd width.
        double det = std::sqrt(std::abs(m.xx * m.yy - m.xy * m.yx));
        width = std::max(1.0, std::round(std::max(e.line->thickness, 1.0) * det));
    }
    bool odd = int(width) % 2 == 1;
    auto point = [&](double x, double y, double& ox, double& oy) {
        if (snap) {
            cairo_user_to_device(cr, &x, &y);
            // A stroke reaches half its width to either side, so an odd one must run through pixel
            // centres to cover whole pixels: 10.3 becomes 10.5 for width 1, which fills 10 to 11,
            // but 10 for width 2.
            x = odd ? std::floor(x) + 0.5 : std::round(x);
            y = odd ? std::floor(y) + 0.5 : std::round(y);
            cairo_device_to_user(cr, &x, &y);
        }
        ox = x;
        oy = y;
    };
    // Needed by bounds, which measures paths without using them up: without it each element would
    // be added to the one before.
    cairo_new_path(cr);
    for (const auto& s : e.segments) {
        double x, y, x1, y1, x2, y2;
        switch (s.kind) {
            case Segment::Move:
                point(s.p[0], s.p[1], x, y);
                cairo_move_to(cr, x, y);
                break;
            case Segment::LineTo:
                point(s.p[0], s.p[1], x, y);
                cairo_line_to(cr, x, y);
                break;
            case Segment::Cubic:
                point(s.p[0], s.p[1], x1, y1);
                point(s.p[2], s.p[3], x2, y2);
                point(s.p[4], s.p[5], x, y);
                cairo_curve_to(cr, x1, y1, x2, y2, x, y);
                break;
            case Segment::Close:
                cairo_close_path(cr);
                break;
        }
    }
}

namespace {

void setFillSource(cairo_t* cr, const Graphics::Fill& f) {
    if (!f.gradient) {
        detail::setSourceColor(cr, f.color, f.alpha);
        return;
    }
    // The radial gradient runs from a circle of no radius at the focal point to the full circle
    // round the origin.
    detail::PatternPtr p(f.type == GradientType::Linear
                             ? cairo_pattern_create_linear(-kGradientHalf, 0, kGradientHalf, 0)
                             : cairo_pattern_create_radial(f.focal * kGradientHalf, 0, 0, 0, 0, kGradientHalf));
    for (std::size_t i = 0; i < f.colors.size(); ++i) {
        std::uint32_t c = f.colors[i];
        cairo_pattern_add_color_stop_rgba(p.get(), std::clamp(f.ratios[i], 0.0, 255.0) / 255.0,
                                          ((c >> 16) & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0, (c & 0xFF) / 255.0,
                                          std::clamp(f.alphas[i], 0.0, 1.0));
    }
    cairo_pattern_set_extend(p.get(), f.spread == SpreadMethod::Pad       ? CAIRO_EXTEND_PAD
                                      : f.spread == SpreadMethod::Reflect ? CAIRO_EXTEND_REFLECT
                                                                          : CAIRO_EXTEND_REPEAT);
    // Cairo's pattern matrix leads from user space to the gradient, the fill's matrix the other
    // way, hence the inverse: with a scale of 0.1, x 81.92 on the shape reads the gradient at
    // 819.2. A matrix that flattens the square has no inverse, and the fill is then fully
    // transparent.
    cairo_matrix_t m{f.matrix.a, f.matrix.b, f.matrix.c, f.matrix.d, f.matrix.tx, f.matrix.ty};
    if (cairo_matrix_invert(&m) != CAIRO_STATUS_SUCCESS) {
        cairo_set_source_rgba(cr, 0, 0, 0, 0);
        return;
    }
    cairo_pattern_set_matrix(p.get(), &m);
    cairo_set_source(cr, p.get());
}

}  // namespace

// Within an element the fill goes first, so the line lies on top of it. The path is built twice
// because cairo_fill uses it up and only the line may be snapped. The source, fill rule and line
// settings of `cr` stay changed afterwards.
void Graphics::paint(cairo_t* cr) const {
    for (const auto& e : elements_) {
        bool drawn = false;
        for (const auto& s : e.segments) drawn = drawn || s.kind == Segment::LineTo || s.kind == Segment::Cubic;
        if (!drawn) continue;
        if (e.fill) {
            addPath(cr, e, false);
            setFillSource(cr, *e.fill);
            // A sub-path inside another cuts a hole, whichever way round it is drawn.
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
            cairo_fill(cr);
        }
        if (e.line && e.line->alpha > 0) {
            const Line& l = *e.line;
            addPath(cr, e, l.pixelHinting);
            detail::setSourceColor(cr, l.color, l.alpha);
            double width = l.thickness;
            if (width <= 0) {  // hairline: one device pixel
                // Turns one device pixel into user units: 0.25 at scale 4. The hypotenuse keeps
                // the length right under rotation.
                double dx = 1, dy = 0;
                cairo_device_to_user_distance(cr, &dx, &dy);
                width = std::hypot(dx, dy);
            }
            cairo_set_line_width(cr, width);
            cairo_set_line_cap(cr, l.caps == CapsStyle::Round  ? CAIRO_LINE_CAP_ROUND
                                   : l.caps == CapsStyle::None ? CAIRO_LINE_CAP_BUTT
                                                               : CAIRO_LINE_CAP_SQUARE);
            cairo_set_line_join(cr, l.joints == JointStyle::Round   ? CAIRO_LINE_JOIN_ROUND
                                    : l.joints == JointStyle::Miter ? CAIRO_LINE_JOIN_MITER
                                                                    : CAIRO_LINE_JOIN_BEVEL);
            cairo_set_miter_limit(cr, l.miterLimit);
            cairo_stroke(cr);
        }
    }
}

Rectangle Graphics::bounds() const {
    // A cairo context needs a surface, but path extents do not depend on its size, so one pixel
    // will do. Each thread has its own.
    static thread_local detail::SurfacePtr scratch(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1));
    detail::CairoPtr cr(cairo_create(scratch.get()));
    Rectangle out;
    bool first = true;
    for (const auto& e : elements_) {
        bool drawn = false;
        for (const auto& s : e.segments) drawn = drawn || s.kind == Segment::LineTo || s.kind == Segment::Cubic;
        if (!drawn || (!e.fill && !e.line)) continue;
        addPath(cr.get(), e, false);
        double x1, y1, x2, y2;
        cairo_path_extents(cr.get(), &x1, &y1, &x2, &y2);
        // Lines count as at least 1 thick, hairlines too. A line of thickness 4 from x 10 to 20
        // spans 8 to 22.
        double grow = e.line ? std::max(e.line->thickness, 1.0) / 2 : 0;
        Rectangle r{x1 - grow, y1 - grow, x2 - x1 + 2 * grow, y2 - y1 + 2 * grow};
        // Joined by their edges, so that a shape without area (a straight line) still counts.
        out = first ? r : out.unite(r);
        first = false;
    }
    return out;
}

}  // namespace platform::canvas
