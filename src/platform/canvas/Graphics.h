#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include <cairo.h>

#include "platform/canvas/Geometry.h"

namespace platform::canvas {

enum class GradientType { Linear, Radial };
enum class SpreadMethod { Pad, Reflect, Repeat };
enum class CapsStyle { Round, None, Square };
enum class JointStyle { Round, Miter, Bevel };

// A list of vector drawing commands, painted in order: fills and lines with solid colours or
// gradients, in the pen-and-path style of the runtime's native drawing. Coordinates are pixels.
//
// beginFill..endFill encloses a filled shape (even-odd rule, open sub-paths closed); a line
// style strokes every segment drawn while it is set. A line with pixel hinting has its points
// moved onto whole pixels (centres of pixels for odd widths), so a 1 px line is one crisp pixel
// wide; thickness 0 is a hairline of 1 px.
class Graphics {
public:
    void clear();

    void lineStyle();  // no line
    void lineStyle(double thickness, std::uint32_t color = 0, double alpha = 1.0, bool pixelHinting = false,
                   CapsStyle caps = CapsStyle::Round, JointStyle joints = JointStyle::Round,
                   double miterLimit = 3);

    void beginFill(std::uint32_t color, double alpha = 1.0);
    // Colours (0xRRGGBB), alphas (0..1) and ratios (0..255) go pairwise; `matrix` maps the
    // gradient square (-819.2..819.2, see gradientBox) onto the shape.
    void beginGradientFill(GradientType type, std::vector<std::uint32_t> colors, std::vector<double> alphas,
                           std::vector<double> ratios, const Matrix& matrix = {},
                           SpreadMethod spread = SpreadMethod::Pad, double focalPointRatio = 0);
    void endFill();

    void moveTo(double x, double y);
    void lineTo(double x, double y);
    void curveTo(double controlX, double controlY, double anchorX, double anchorY);
    void cubicCurveTo(double c1x, double c1y, double c2x, double c2y, double ax, double ay);

    void drawRect(double x, double y, double width, double height);
    // Corners rounded with an ellipse of `ellipseWidth` x `ellipseHeight` (diameters; the
    // height defaults to the width).
    void drawRoundRect(double x, double y, double width, double height, double ellipseWidth,
                       double ellipseHeight = -1);
    // Each corner with its own radius (0 keeps it square).
    void drawRoundRectComplex(double x, double y, double width, double height, double topLeft,
                              double topRight, double bottomLeft, double bottomRight);
    void drawCircle(double x, double y, double radius);
    void drawEllipse(double x, double y, double width, double height);

    bool empty() const;
    // The bounds of everything drawn, lines included with half their thickness.
    Rectangle bounds() const;
    // Paints the commands onto `cr` in its current coordinates.
    void paint(cairo_t* cr) const;

    struct Fill {
        bool gradient = false;
        std::uint32_t color = 0;
        double alpha = 1;
        GradientType type = GradientType::Linear;
        std::vector<std::uint32_t> colors;
        std::vector<double> alphas;
        std::vector<double> ratios;
        Matrix matrix;
        SpreadMethod spread = SpreadMethod::Pad;
        double focal = 0;
    };
    struct Line {
        double thickness = 0;
        std::uint32_t color = 0;
        double alpha = 1;
        bool pixelHinting = false;
        CapsStyle caps = CapsStyle::Round;
        JointStyle joints = JointStyle::Round;
        double miterLimit = 3;
    };

private:
    struct Segment {
        enum Kind { Move, LineTo, Cubic, Close } kind;
        double p[6];
    };
    struct Element {
        std::optional<Fill> fill;
        std::optional<Line> line;
        std::vector<Segment> segments;
    };

    Element& current();
    void startElement(std::optional<Fill> fill);
    void closeFill();
    void addPath(cairo_t* cr, const Element& e, bool snap) const;

    std::vector<Element> elements_;
    std::optional<Fill> fill_;
    std::optional<Line> line_;
    double penX_ = 0, penY_ = 0;
    double startX_ = 0, startY_ = 0;
};

}  // namespace platform::canvas
