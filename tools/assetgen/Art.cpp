/*
 * Draws placeholder pictures in code: a frame's spec names a shape, a size, a colour and a state,
 * and drawFrame turns it into a bitmap. It looks the shape up in a table of painters, works out
 * the state's look, and hands both to the painter in a Canvas. The painter draws vector shapes
 * into the root sprite and may clear or replace the canvas's label. Only then does drawFrame
 * decide which text to add, so painters steer the caption through that one field. Layout helpers
 * for the pay table and win lines are shared by the painters and the text functions, which keeps
 * shapes and words aligned.
 */
#include "Art.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <numbers>
#include <stdexcept>
#include <tuple>
#include <utility>

#include "platform/canvas/DisplayNode.h"
#include "platform/canvas/Fonts.h"
#include "platform/canvas/TextField.h"

namespace assetgen {

using platform::canvas::BitmapData;
using platform::canvas::GradientType;
using platform::canvas::Graphics;
using platform::canvas::Sprite;
using platform::canvas::TextField;
using platform::canvas::TextFormat;

namespace {

constexpr double PI = std::numbers::pi;

// Takes one 8-bit part out of a 0xRRGGBB colour: shift 16 gives red, 8 green and 0 blue. The
// result is an int, so callers can go above 255 or below 0 before rgb packs it again.
int channel(std::uint32_t c, int shift) {
    return static_cast<int>((c >> shift) & 0xFF);
}

// Each part is clamped to 0..255 before packing, because a larger value would spill into the
// neighbouring channel's bits.
std::uint32_t rgb(int r, int g, int b) {
    auto clamp = [](int v) { return static_cast<std::uint32_t>(std::clamp(v, 0, 255)); };
    return (clamp(r) << 16) | (clamp(g) << 8) | clamp(b);
}

// f > 0 mixes towards white, f < 0 towards black.
std::uint32_t shade(std::uint32_t c, double f) {
    // For v = 100, f = 0.3 gives 100 + 155 * 0.3 = 146 after truncation, and f = -0.5 gives 50. At
    // f = 1 the result is white and at f = -1 black.
    auto mix = [f](int v) { return f >= 0 ? int(v + (255 - v) * f) : int(v * (1 + f)); };
    return rgb(mix(channel(c, 16)), mix(channel(c, 8)), mix(channel(c, 0)));
}

// Weighs the channels 3:6:1 and squeezes the result into a narrow middle band. Black becomes 110
// and white 110 + 255 / 4 = 173, so a disabled picture is neither very dark nor very bright,
// whatever its colour was.
std::uint32_t grey(std::uint32_t c) {
    int l = (channel(c, 16) * 3 + channel(c, 8) * 6 + channel(c, 0)) / 10;
    l = 110 + l / 4;
    return rgb(l, l, l);
}

// Brightness from 0 (black) to 1 (white); the three weights add up to 1. addLabel compares it with
// 0.6 to choose dark or white text.
double luminance(std::uint32_t c) {
    return (channel(c, 16) * 0.3 + channel(c, 8) * 0.59 + channel(c, 0) * 0.11) / 255;
}

// Maps h in 0..1 around the colour wheel: 0 is red, 1/3 green, 2/3 blue, and 1 is red again.
// Callers that pass index / count stay below 1, so the last of a series does not repeat the first
// one's red. Channels run from 40 to 240, which keeps the colours off the extremes; h = 0 gives
// (240, 40, 40).
std::uint32_t hue(double h) {
    double r = std::fabs(h * 6 - 3) - 1, g = 2 - std::fabs(h * 6 - 2), b = 2 - std::fabs(h * 6 - 4);
    auto c = [](double v) { return int(std::clamp(v, 0.0, 1.0) * 200 + 40); };
    return rgb(c(r), c(g), c(b));
}

// How a button state changes the look: pressed darker, hovered lighter, disabled grey, chosen
// or active with a bright ring.
struct Look {
    std::uint32_t fill;
    bool ring = false;
    bool checked = false;
};

// Matches the state by its exact text; an unknown or empty state leaves the spec's colour with no
// ring and no tick. The chain picks one change of colour or the ring, while the tick is decided
// separately, so "on_press" is both darkened and checked, and "liked" has both ring and tick.
Look lookOf(const FrameSpec& f) {
    const std::string& s = f.state;
    Look look{f.color};
    if (s == "over" || s == "hover")
        look.fill = shade(f.color, 0.3);
    else if (s == "press" || s == "pr" || s == "down" || s == "off_press" || s == "on_press")
        look.fill = shade(f.color, -0.35);
    else if (s == "dis" || s == "diss" || s == "disabled")
        look.fill = grey(f.color);
    else if (s == "choosen" || s == "active" || s == "liked")
        look.ring = true;
    // Only the "check" and "radio" painters read this flag; for other shapes these states show
    // through the fill, the ring or the caption.
    look.checked = s == "on" || s == "check" || s == "on_press" || s == "liked" || s == "radio_check";
    if (s == "off" || s == "uncheck") look.fill = shade(f.color, -0.15);
    return look;
}

// Fills a rounded box with a gradient from lighter at the top to darker at the bottom; the quarter
// turn of the gradient box makes it run downwards. It must be given its x and y too, or the
// shading would not follow a box placed away from the origin.
void roundBox(Graphics& g, double x, double y, double w, double h, double r, std::uint32_t fill,
              double alpha = 1) {
    g.beginGradientFill(GradientType::Linear, {shade(fill, 0.25), fill, shade(fill, -0.25)},
                        {alpha, alpha, alpha}, {0, 128, 255},
                        platform::canvas::gradientBox(w, h, PI / 2, x, y));
    // r is a radius, but drawRoundRect takes the full width of the corner's curve, hence 2 * r
    // here and in border.
    g.drawRoundRect(x, y, w, h, 2 * r);
    g.endFill();
}

// Strokes a rounded outline that stays inside the box. A stroke lies half on each side of its
// path, so the path is moved in by thick / 2: with thick = 6 at x = 0 the path runs at 3 and the
// stroke covers 0 to 6.
void border(Graphics& g, double x, double y, double w, double h, double r, std::uint32_t color,
            double thick) {
    g.lineStyle(thick, color, 1, true);
    g.drawRoundRect(x + thick / 2, y + thick / 2, w - thick, h - thick, 2 * r);
    // Ends the stroke. Without this the next shape drawn on the same graphics would be outlined as
    // well.
    g.lineStyle();
}

// Fills the outline through the points in their order and closes it back to the first. The list
// must hold at least one point, since pts[0] is read straight away.
void polygon(Graphics& g, const std::vector<std::pair<double, double>>& pts, std::uint32_t fill,
             double alpha = 1) {
    g.beginFill(fill, alpha);
    g.moveTo(pts[0].first, pts[0].second);
    for (std::size_t i = 1; i < pts.size(); ++i) g.lineTo(pts[i].first, pts[i].second);
    g.lineTo(pts[0].first, pts[0].second);
    g.endFill();
}

// Builds 2 * points corners that alternate between the outer and inner radius, starting with an
// outer one. y grows downwards, so the start angle of -PI / 2 points the first tip up. With five
// points the corners are 36 degrees apart; turn rotates the whole figure clockwise.
void star(Graphics& g, double cx, double cy, double outer, double inner, int points, std::uint32_t fill,
          double turn = 0) {
    std::vector<std::pair<double, double>> pts;
    for (int i = 0; i < points * 2; ++i) {
        double a = turn - PI / 2 + i * PI / points;
        double r = i % 2 ? inner : outer;
        pts.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    polygon(g, pts, fill);
}

// An equilateral triangle around the centre of the box, with one corner at the given angle. Angle
// 0 points right and, as y grows downwards, PI / 2 points down and -PI / 2 up. The radius comes
// from the shorter side, so the head is not stretched in an oblong frame.
void arrow(Graphics& g, double w, double h, double angle, std::uint32_t fill) {
    double cx = w / 2, cy = h / 2, r = std::min(w, h) * 0.38;
    std::vector<std::pair<double, double>> pts;
    for (double a : {0.0, 2 * PI / 3, 4 * PI / 3})
        pts.push_back({cx + r * std::cos(angle + a), cy + r * std::sin(angle + a)});
    polygon(g, pts, fill);
}

// The same margin, 28 % of the shorter side, is used on both axes. The stroke is at least 2 thick,
// so the cross stays visible in very small icons.
void cross(Graphics& g, double w, double h, std::uint32_t color) {
    double m = std::min(w, h) * 0.28;
    g.lineStyle(std::max(2.0, std::min(w, h) / 8), color, 1, false);
    g.moveTo(m, m);
    g.lineTo(w - m, h - m);
    g.moveTo(w - m, m);
    g.lineTo(m, h - m);
    g.lineStyle();
}

void tick(Graphics& g, double w, double h, std::uint32_t color) {
    g.lineStyle(std::max(2.0, std::min(w, h) / 7), color, 1, false);
    g.moveTo(w * 0.22, h * 0.52);
    g.lineTo(w * 0.43, h * 0.74);
    g.lineTo(w * 0.8, h * 0.28);
    g.lineStyle();
}

// An ellipse that fills a w by h box at the origin, drawn in by half its thickness so that the
// stroke is not cut at the picture's edge. It has no position argument: the outline is placed at
// the top left.
void ring(Graphics& g, double w, double h, std::uint32_t color, double thick) {
    g.lineStyle(thick, color, 1, false);
    g.drawEllipse(thick / 2, thick / 2, w - thick, h - thick);
    g.lineStyle();
}

// The gradient box is 1.3 times the disc and starts a quarter of its size up and left, so its
// centre falls at -0.25 + 0.65 = 0.4 of the width and height. That puts the light spot above and
// left of the middle and makes the disc look round.
void disc(Graphics& g, double x, double y, double w, double h, std::uint32_t fill, double alpha = 1) {
    g.beginGradientFill(GradientType::Radial, {shade(fill, 0.4), fill, shade(fill, -0.3)},
                        {alpha, alpha, alpha}, {0, 150, 255},
                        platform::canvas::gradientBox(w * 1.3, h * 1.3, 0, x - w * 0.25, y - h * 0.25));
    g.drawEllipse(x, y, w, h);
    g.endFill();
}

// Where a win line crosses drum d: the centre of the face it names there (faces 0, 1 and 2 at rest
// stand at 86.4, 192.6 and 299.9 across the drum window; drum d's symbols are 100 high from
// 107 x d down), in the win-line layer, whose origin is at (70, 15) in the drum window.
std::pair<double, double> winLinePoint(const FrameSpec& f, std::size_t d) {
    static const double faceX[3] = {86.4, 192.6, 299.9};
    // A line shorter than the drum count falls back to the middle face, and a face number outside
    // 0..2 is clamped, so the table is never read out of bounds.
    const int face = d < f.line.size() ? std::clamp(f.line[d], 0, 2) : 1;
    // For drum 2 and face 0 this gives x = 86.4 - 70 = 16.4 and y = 214 + 50 - 15 = 249.
    return {faceX[face] - 70, 107.0 * double(d) + 50 - 15};
}

// Where the pay table draws symbol card i (120 x 86) and line n (72 x 110).
std::pair<double, double> payTableCard(std::size_t i) {
    // Six cards to a row, 20 apart. Card 7 is second in the second row, at (180, 200). Two rows
    // end at 200 + 86 = 286, above the lines that start at 340; a thirteenth card would run into
    // them. The "paytable" painter and addPayTableLabels both place by this function.
    return {40 + double(i % 6) * 140, 80 + double(i / 6) * 120};
}
std::pair<double, double> payTableLine(std::size_t n) {
    return {30 + double(n % 9) * 94, 340 + double(n / 9) * 170};
}

// A ribbon w wide and h high from the top-left corner: a band with its ends folded behind it.
void ribbon(Graphics& g, double w, double h, std::uint32_t fill) {
    // For h = 120 the fold is 36, and the band starts 21.6 in from each side and is 98.4 high. The
    // tails reach from 24 down to 120 and are notched at 72.
    const double fold = h * 0.3;
    const std::uint32_t back = shade(fill, -0.35);
    // The tails go first, in a darker shade, because the band drawn after them has to cover their
    // inner ends to look as if it lies in front.
    polygon(g, {{0, h * 0.2}, {fold, h * 0.2}, {fold, h}, {0, h}, {fold * 0.5, h * 0.6}}, back);
    polygon(g, {{w, h * 0.2}, {w - fold, h * 0.2}, {w - fold, h}, {w, h}, {w - fold * 0.5, h * 0.6}}, back);
    roundBox(g, fold * 0.6, 0, w - fold * 1.2, h * 0.82, 8, fill);
}

// What a painter gets to work with. It holds references to the spec and to the root sprite's
// graphics, so it must not outlive the drawFrame call that builds it. The look already has the
// state applied: painters that want the state to show use look.fill, not the spec's colour.
struct Canvas {
    const FrameSpec& f;
    Look look;
    double w, h;
    Graphics& g;
    std::string label;  // what the shape wants written, "" for none
};

using Painter = std::function<void(Canvas&)>;

// Sets the coins in columns of three, each further row raised by 0.7 of a coin's height, with odd
// coins 3 higher for an uneven look. Coin 4 stands in column 1, row 1. Each coin is a dark ellipse
// with a bright one 3 above it, which leaves a rim below. The colours are fixed, so a state does
// not change them.
void coinPile(Canvas& c, int coins) {
    double cw = c.w * 0.5, ch = cw * 0.35;
    for (int i = 0; i < coins; ++i) {
        double x = c.w * 0.08 + (i % 3) * c.w * 0.2, y = c.h - ch - 4 - (i / 3) * ch * 0.7 - (i % 2) * 3;
        c.g.beginFill(shade(0xd8a820, -0.35));
        c.g.drawEllipse(x, y + 3, cw, ch);
        c.g.endFill();
        c.g.beginFill(0xf0c840);
        c.g.drawEllipse(x, y, cw, ch);
        c.g.endFill();
    }
}

// The table is built once, at the first call, and shared afterwards. Painters that build on
// another one call painters() again, which works because they run only after the table is
// complete. A new shape needs an entry here; if it should have no caption, its painter must clear
// the label.
const std::map<std::string, Painter>& painters() {
    static const std::map<std::string, Painter> table = {
        {"rect",
         [](Canvas& c) {
             c.g.beginFill(c.look.fill, c.f.alpha);
             c.g.drawRect(0, 0, c.w, c.h);
             c.g.endFill();
             c.label.clear();
         }},
        {"panel",
         [](Canvas& c) {
             // Radius and border shrink with the box: a 40 x 20 panel gets a radius of 5 and a
             // border of 2, where a large one gets 12 and 3.
             double r = std::min(12.0, std::min(c.w, c.h) / 4);
             roundBox(c.g, 0, 0, c.w, c.h, r, c.look.fill, c.f.alpha);
             border(c.g, 0, 0, c.w, c.h, r, shade(c.look.fill, -0.5), std::min(3.0, std::min(c.w, c.h) / 10));
             if (c.look.ring) border(c.g, 2, 2, c.w - 4, c.h - 4, r, 0xffffff, 2);
         }},
        {"bg",
         [](Canvas& c) {
             roundBox(c.g, 0, 0, c.w, c.h, 18, c.look.fill, c.f.alpha);
             c.g.lineStyle(1, shade(c.look.fill, 0.15), 0.5);
             // Slanting lines at 45 degrees, 36 apart. They start at -h because each one leans
             // right by the full height: the first runs from (-h, h) to (0, 0), and a start at 0
             // would leave the upper left corner bare.
             for (double x = -c.h; x < c.w; x += 36) {
                 c.g.moveTo(x, c.h);
                 c.g.lineTo(x + c.h, 0);
             }
             c.g.lineStyle();
             border(c.g, 0, 0, c.w, c.h, 18, shade(c.look.fill, -0.55), 6);
             border(c.g, 14, 14, c.w - 28, c.h - 28, 10, shade(c.look.fill, 0.45), 2);
         }},
        {"paytable",
         [](Canvas& c) {
             // The window's back, the eleven symbol cards in two rows, and the seventeen lines as
             // small drum windows (five drums down, three faces across) with the line's faces lit.
             painters().at("bg")(c);
             // Card colours are spread evenly round the colour wheel by the number of values, so
             // adding a value shifts the colours of the others.
             for (std::size_t i = 0; i < c.f.values.size(); ++i) {
                 const auto [x, y] = payTableCard(i);
                 roundBox(c.g, x, y, 120, 86, 10, hue(double(i) / c.f.values.size()));
                 border(c.g, x, y, 120, 86, 10, 0xffffff, 2);
             }
             for (std::size_t n = 0; n < c.f.paylines.size(); ++n) {
                 const auto [x, y] = payTableLine(n);
                 c.g.beginFill(shade(c.look.fill, -0.4));
                 c.g.drawRoundRect(x, y, 72, 110, 8);
                 c.g.endFill();
                 const auto& line = c.f.paylines[n];
                 for (int d = 0; d < 5; ++d) {
                     for (int face = 0; face < 3; ++face) {
                         // The bounds check lets a line name fewer than five drums; the remaining
                         // drums simply stay unlit.
                         const bool lit = d < int(line.size()) && line[std::size_t(d)] == face;
                         c.g.beginFill(lit ? hue(double(n) / c.f.paylines.size()) : shade(c.look.fill, 0.2), lit ? 1 : 0.5);
                         // Three faces reach 6 + 2 * 21 + 18 = 66 of the 72 width, and five drums
                         // 22 + 4 * 17 + 14 = 104 of the 110 height. The 22 left free at the top
                         // is where addPayTableLabels writes the line's number.
                         c.g.drawRect(x + 6 + face * 21, y + 22 + d * 17, 18, 14);
                         c.g.endFill();
                     }
                 }
             }
             // The title is written by addPayTableLabels; a label left here would be printed a
             // second time across the middle.
             c.label.clear();
         }},
        {"scene",
         [](Canvas& c) {
             c.g.beginGradientFill(GradientType::Linear,
                                   {shade(c.look.fill, 0.35), c.look.fill, shade(c.look.fill, -0.5)},
                                   {1, 1, 1}, {0, 140, 255}, platform::canvas::gradientBox(c.w, c.h, PI / 2));
             c.g.drawRect(0, 0, c.w, c.h);
             c.g.endFill();
             // Overlapping hills, each darker than the one before, with their tops at 0.62 and
             // 0.67 of the height in turn. They are 0.6 of the height tall, so their lower parts
             // fall below the picture and only the crowns show.
             for (int i = 0; i < 5; ++i) {
                 c.g.beginFill(shade(c.look.fill, -0.2 - i * 0.08), 0.9);
                 c.g.drawEllipse(-c.w * 0.2 + i * c.w * 0.3, c.h * (0.62 + 0.05 * (i % 2)), c.w * 0.55,
                                 c.h * 0.6);
                 c.g.endFill();
             }
             // The light panel that dark text stands on (the friends panel's column of the game
             // screen's background).
             if (c.f.inset) {
                 const auto [x, y, w, h] = *c.f.inset;
                 c.g.beginFill(shade(c.look.fill, 0.82));
                 c.g.drawRoundRect(x, y, w, h, 28);
                 c.g.endFill();
                 // The radius of 14 matches the corner size of 28 given to the fill above.
                 border(c.g, x, y, w, h, 14, shade(c.look.fill, 0.35), 3);
             }
         }},
        {"tile",
         [](Canvas& c) {
             // Seamless: the lattice repeats at the frame's edges.
             c.g.beginFill(c.look.fill);
             c.g.drawRect(0, 0, c.w, c.h);
             c.g.endFill();
             c.g.lineStyle(2, shade(c.look.fill, 0.18), 1);
             // The lines join the midpoints of the four sides. Copies laid side by side meet at
             // those points, so the sides' midpoints must stay the corners of this figure.
             c.g.moveTo(0, c.h / 2);
             c.g.lineTo(c.w / 2, 0);
             c.g.lineTo(c.w, c.h / 2);
             c.g.lineTo(c.w / 2, c.h);
             c.g.lineTo(0, c.h / 2);
             c.g.lineStyle();
             c.g.beginFill(shade(c.look.fill, -0.15));
             c.g.drawCircle(c.w / 2, c.h / 2, c.w / 10);
             c.g.endFill();
         }},
        {"button",
         [](Canvas& c) {
             double r = std::min(c.h / 2, 18.0);
             roundBox(c.g, 0, 0, c.w, c.h, r, c.look.fill);
             // A faint white strip over the upper part gives the button its gloss. It goes on
             // before the border, so that it does not lighten the edge.
             c.g.beginFill(0xffffff, 0.22);
             c.g.drawRoundRect(c.w * 0.06, 2, c.w * 0.88, c.h * 0.42, 2 * r);
             c.g.endFill();
             border(c.g, 0, 0, c.w, c.h, r, shade(c.look.fill, -0.5), 2);
             if (c.look.ring) border(c.g, 3, 3, c.w - 6, c.h - 6, r - 2, 0xffffff, 3);
             c.label.clear();  // the buttons write their own text over the skin
         }},
        {"picturebutton",
         [](Canvas& c) {
             // A button that shows no label of its own: its text is in the picture.
             const std::string word = c.label;
             painters().at("button")(c);
             // The "button" painter clears the label, so the word kept beforehand is put back for
             // addLabel to write.
             c.label = word;
         }},
        {"topbutton",
         [](Canvas& c) {
             // A button of the top panel, whose word the picture carries in its top strip (what
             // the button shows, a talisman carousel or a label, stands below it).
             const std::string word = c.label;
             painters().at("button")(c);
             // Restored after "button" cleared it; drawFrame then writes it into the top strip
             // instead of across the middle.
             c.label = word;
         }},
        {"nine",
         [](Canvas& c) {
             // Corners inside the grid's insets; edges and centre of one colour along the
             // directions they stretch in.
             const auto& gr = *c.f.grid;
             // This shape needs a grid in its spec. The radius stays one below the smaller of the
             // first two insets so that the whole curve lies in the unstretched corner: insets of
             // 10 and 8 give a radius of 7, and an inset of 1 or less gives square corners.
             double r = std::max(0.0, std::min(gr[0], gr[1]) - 1.0);
             c.g.beginFill(c.look.fill, c.f.alpha);
             c.g.drawRoundRect(0, 0, c.w, c.h, 2 * r);
             c.g.endFill();
             // A third of the smaller inset, held between 1 and 3, so that the border also fits
             // within the part that does not stretch. Below an inset of 3 there is no room and the
             // border is left out.
             double t = std::max(1.0, std::min(3.0, std::min(gr[0], gr[1]) / 3.0));
             if (std::min(gr[0], gr[1]) >= 3) border(c.g, 0, 0, c.w, c.h, r, shade(c.look.fill, -0.5), t);
             if (c.look.ring) border(c.g, t, t, c.w - 2 * t, c.h - 2 * t, std::max(0.0, r - t), 0xffffff, t);
             c.label.clear();  // a label would stretch with the centre
         }},
        {"shadow",
         [](Canvas& c) {
             double r = std::min(c.w, c.h) / 2;
             c.g.beginFill(0x000000, 0.35 * c.f.alpha);
             c.g.drawRoundRect(0, 0, c.w, c.h, 2 * std::min(r, 10.0));
             c.g.endFill();
             c.label.clear();
         }},
        {"disc",
         [](Canvas& c) {
             // One pixel is left free all round, so the soft edge of the ellipse is not cut off by
             // the bitmap.
             disc(c.g, 1, 1, c.w - 2, c.h - 2, c.look.fill, c.f.alpha);
             if (c.look.ring) ring(c.g, c.w, c.h, 0xffffff, std::max(2.0, c.w / 20));
         }},
        {"muted",
         [](Canvas& c) {  // a switch that is off: the disc struck through, its label kept
             disc(c.g, 1, 1, c.w - 2, c.h - 2, c.look.fill, c.f.alpha);
             c.g.lineStyle(std::max(2.0, c.w / 10), 0xd02020, 1, false);
             c.g.moveTo(c.w * 0.2, c.h * 0.8);
             c.g.lineTo(c.w * 0.8, c.h * 0.2);
             c.g.lineStyle();
         }},
        {"ring",
         [](Canvas& c) {
             ring(c.g, c.w, c.h, c.look.fill, std::max(2.0, c.w / 12));
             c.label.clear();
         }},
        {"magnifier",
         [](Canvas& c) {  // a lens in the upper left with its handle towards the lower right
             // The lens takes 0.68 of the shorter side. The handle starts at 0.85 of the lens on
             // both axes, which is where the 45 degree line meets the rim (0.5 + 0.354), and ends
             // half its own thickness short of the corner.
             const double t = std::max(2.0, std::min(c.w, c.h) / 9), lens = std::min(c.w, c.h) * 0.68;
             c.g.lineStyle(t, c.look.fill, 1, false);
             c.g.drawEllipse(t / 2, t / 2, lens - t, lens - t);
             c.g.lineStyle(t * 1.4, c.look.fill, 1, false);
             c.g.moveTo(lens * 0.85, lens * 0.85);
             c.g.lineTo(c.w - t * 0.7, c.h - t * 0.7);
             c.g.lineStyle();
             c.label.clear();
         }},
        {"cross",
         [](Canvas& c) {
             disc(c.g, 1, 1, c.w - 2, c.h - 2, c.look.fill);
             cross(c.g, c.w, c.h, 0xffffff);
             c.label.clear();
         }},
        {"arrow_up",
         [](Canvas& c) {
             roundBox(c.g, 0, 0, c.w, c.h, std::min(c.w, c.h) / 4, c.look.fill);
             arrow(c.g, c.w, c.h, -PI / 2, 0xffffff);
             c.label.clear();
         }},
        {"arrow_down",
         [](Canvas& c) {
             roundBox(c.g, 0, 0, c.w, c.h, std::min(c.w, c.h) / 4, c.look.fill);
             arrow(c.g, c.w, c.h, PI / 2, 0xffffff);
             c.label.clear();
         }},
        {"arrow_left",
         [](Canvas& c) {
             roundBox(c.g, 0, 0, c.w, c.h, std::min(c.w, c.h) / 4, c.look.fill);
             arrow(c.g, c.w, c.h, PI, 0xffffff);
             c.label.clear();
         }},
        {"arrow_right",
         [](Canvas& c) {
             roundBox(c.g, 0, 0, c.w, c.h, std::min(c.w, c.h) / 4, c.look.fill);
             arrow(c.g, c.w, c.h, 0, 0xffffff);
             c.label.clear();
         }},
        {"pointer_down",
         [](Canvas& c) {  // a bare arrow head
             arrow(c.g, c.w, c.h, PI / 2, c.look.fill);
             c.label.clear();
         }},
        {"pointer_up",
         [](Canvas& c) {
             arrow(c.g, c.w, c.h, -PI / 2, c.look.fill);
             c.label.clear();
         }},
        {"check",
         [](Canvas& c) {
             roundBox(c.g, 1, 1, c.w - 2, c.h - 2, std::min(c.w, c.h) / 5, c.look.fill);
             border(c.g, 1, 1, c.w - 2, c.h - 2, std::min(c.w, c.h) / 5, shade(c.look.fill, -0.5), 2);
             // The box is the same in both cases; only the tick tells checked from unchecked,
             // apart from the shade that lookOf gives some states.
             if (c.look.checked) tick(c.g, c.w, c.h, 0xffffff);
             c.label.clear();
         }},
        {"tick",
         [](Canvas& c) {
             tick(c.g, c.w, c.h, c.look.fill);
             c.label.clear();
         }},
        {"radio",
         [](Canvas& c) {
             disc(c.g, 1, 1, c.w - 2, c.h - 2, c.look.fill);
             ring(c.g, c.w, c.h, shade(c.look.fill, -0.5), 2);
             if (c.look.checked) {
                 c.g.beginFill(0xffffff);
                 c.g.drawCircle(c.w / 2, c.h / 2, std::min(c.w, c.h) * 0.2);
                 c.g.endFill();
             }
             c.label.clear();
         }},
        {"star",
         [](Canvas& c) {
             star(c.g, c.w / 2, c.h / 2, std::min(c.w, c.h) * 0.48, std::min(c.w, c.h) * 0.2, 5, c.look.fill);
             c.label.clear();
         }},
        {"star8",
         [](Canvas& c) {
             // Unlike "star", this shape keeps its label, so a caption is written over it.
             star(c.g, c.w / 2, c.h / 2, std::min(c.w, c.h) * 0.48, std::min(c.w, c.h) * 0.3, 8, c.look.fill);
         }},
        {"gem",
         [](Canvas& c) {
             // In a series each frame gets a hue of its own: index 2 of 6 is hue(1/3), green. The
             // state then no longer affects the colour; only a single frame uses the look's fill.
             std::uint32_t fill = c.f.count > 1 ? hue(double(c.f.index) / c.f.count) : c.look.fill;
             double w = c.w, h = c.h;
             polygon(c.g, {{w * 0.3, 2}, {w * 0.7, 2}, {w - 2, h * 0.35}, {w / 2, h - 2}, {2, h * 0.35}},
                     fill);
             polygon(c.g, {{w * 0.3, 2}, {w * 0.7, 2}, {w * 0.6, h * 0.35}, {w * 0.4, h * 0.35}},
                     shade(fill, 0.45));
         }},
        {"dots",
         [](Canvas& c) {
             for (int i = 0; i < 3; ++i) {
                 c.g.beginFill(c.look.fill);
                 c.g.drawCircle(c.w * (0.2 + 0.3 * i), c.h / 2, std::min(c.w / 8, c.h / 2.5));
                 c.g.endFill();
             }
             c.label.clear();
         }},
        {"bubble",
         [](Canvas& c) {
             double bh = c.h * 0.8, r = std::min(bh / 3, 12.0);
             roundBox(c.g, 0, 0, c.w, bh, r, c.look.fill);
             // The tail begins one pixel inside the body, so that no gap shows where the two meet.
             polygon(c.g, {{c.w * 0.2, bh - 1}, {c.w * 0.35, bh - 1}, {c.w * 0.18, c.h}},
                     shade(c.look.fill, -0.25));
         }},
        {"badge",
         [](Canvas& c) {
             // A radius of half the height makes the ends full half circles.
             roundBox(c.g, 0, 0, c.w, c.h, c.h / 2, c.look.fill);
             border(c.g, 0, 0, c.w, c.h, c.h / 2, 0xffffff, 1.5);
         }},
        {"heading",
         [](Canvas& c) {
             // A ribbon with the heading's words.
             ribbon(c.g, c.w, c.h, c.look.fill);
         }},
        {"salecontent",
         [](Canvas& c) {
             // A sale's picture as large as its window, shown over the turning background: the
             // offer's ribbon along the top (its words added by drawFrame), the goods in the middle,
             // clear everywhere else so that the background shows around them.
             ribbon(c.g, c.w, 120, c.look.fill);
             // The goods stand at a fixed height below the ribbon and are centred only across, so
             // this layout expects a picture clearly taller than the coins' and shadow's lower
             // edge at 245 + 100 = 345.
             const double cx = c.w / 2, cy = 245;
             c.g.beginFill(0x000000, 0.35);
             c.g.drawEllipse(cx - 150, cy + 40, 300, 60);
             c.g.endFill();
             if (c.f.goods == "spins") {
                 // Three drum faces side by side.
                 for (int i = 0; i < 3; ++i) {
                     // Faces 86 wide at steps of 92 span from cx - 135 to cx - 135 + 184 + 86 = cx
                     // + 135, so the group is centred. Changing the width or the step means
                     // changing 135 too.
                     const double x = cx - 135 + i * 92;
                     roundBox(c.g, x, cy - 70, 86, 130, 12, hue(0.55 + 0.12 * i));
                     border(c.g, x, cy - 70, 86, 130, 12, 0xffffff, 3);
                 }
             } else {
                 // A pile of silver coins, the back row first.
                 for (int row = 2; row >= 0; --row)
                     for (int i = 0; i < 4 - row; ++i) {
                         // A row has 4 - row coins of width 100, and starting half that total to
                         // the left centres it. Row 2 has two coins from cx - 100 to cx + 100 at
                         // cy - 46. Each nearer row is drawn later and covers the lower part of
                         // the one behind.
                         const double x = cx - 50 * (4 - row) + 100 * i, y = cy + 30 - row * 38;
                         c.g.beginFill(shade(0xd8a820, -0.35));
                         c.g.drawEllipse(x, y + 8, 100, 44);
                         c.g.endFill();
                         c.g.beginFill(0xf0c840);
                         c.g.drawEllipse(x, y, 100, 44);
                         c.g.endFill();
                         border(c.g, x + 12, y + 6, 76, 32, 16, 0xfff0a0, 2);
                     }
             }
         }},
        {"tab",
         [](Canvas& c) {
             double r = std::min(c.h / 3, 10.0);
             c.g.beginGradientFill(GradientType::Linear, {shade(c.look.fill, 0.25), c.look.fill}, {1, 1},
                                   {0, 255}, platform::canvas::gradientBox(c.w, c.h, PI / 2));
             // Only the two top corners are rounded, so the tab sits flush on whatever is below
             // it.
             c.g.drawRoundRectComplex(0, 0, c.w, c.h, r, r, 0, 0);
             c.g.endFill();
             // A tab shows the chosen state as a white bar along its foot instead of a ring.
             if (c.look.ring) {
                 c.g.beginFill(0xffffff);
                 c.g.drawRect(4, c.h - 4, c.w - 8, 3);
                 c.g.endFill();
             }
         }},
        {"coins", [](Canvas& c) { coinPile(c, 6); }},
        {"coin",
         [](Canvas& c) {
             // Coin colours are fixed here; neither the spec's colour nor the state changes the
             // disc.
             disc(c.g, 1, 1, c.w - 2, c.h - 2, 0xe0b030);
             ring(c.g, c.w, c.h, 0x9a7010, std::max(1.5, c.w / 12));
         }},
        {"cup",
         [](Canvas& c) {
             double w = c.w, h = c.h;
             c.g.beginFill(c.look.fill);
             c.g.moveTo(w * 0.2, h * 0.1);
             c.g.lineTo(w * 0.8, h * 0.1);
             c.g.curveTo(w * 0.8, h * 0.6, w * 0.55, h * 0.65);
             c.g.lineTo(w * 0.55, h * 0.8);
             c.g.lineTo(w * 0.7, h * 0.9);
             c.g.lineTo(w * 0.3, h * 0.9);
             c.g.lineTo(w * 0.45, h * 0.8);
             c.g.lineTo(w * 0.45, h * 0.65);
             c.g.curveTo(w * 0.2, h * 0.6, w * 0.2, h * 0.1);
             c.g.endFill();
             ring(c.g, w * 0.3, h * 0.3, shade(c.look.fill, -0.3), std::max(2.0, w / 25));
         }},
        {"medal",
         [](Canvas& c) {
             polygon(c.g, {{c.w * 0.3, 0}, {c.w * 0.45, 0}, {c.w * 0.55, c.h * 0.4}, {c.w * 0.4, c.h * 0.4}},
                     0xc03030);
             polygon(c.g, {{c.w * 0.55, 0}, {c.w * 0.7, 0}, {c.w * 0.6, c.h * 0.4}, {c.w * 0.45, c.h * 0.4}},
                     0x3050c0);
             // Drawn last, because the disc starts at 0.3 of the height and must hide the ribbon
             // ends that hang down to 0.4.
             disc(c.g, c.w * 0.15, c.h * 0.3, c.w * 0.7, c.h * 0.68, c.look.fill);
         }},
        {"symbol",
         [](Canvas& c) {
             // A drum symbol: a card with its glyph; a series pulses a ring so the clip shows it plays.
             roundBox(c.g, 2, 2, c.w - 4, c.h - 4, 14, c.look.fill);
             border(c.g, 2, 2, c.w - 4, c.h - 4, 14, shade(c.look.fill, -0.55), 3);
             if (c.f.count > 1) {
                 // The pulse rises from 0 to 1 and falls back to 0, so the last frame matches the
                 // first and the clip loops without a jump. Five frames give 0, 0.71, 1, 0.71, 0.
                 // The check for more than one frame also avoids dividing by zero.
                 double p = std::sin(PI * c.f.index / (c.f.count - 1));
                 double r = std::min(c.w, c.h) * (0.2 + 0.22 * p);
                 c.g.lineStyle(3, 0xffffff, 0.3 + 0.6 * p);
                 c.g.drawCircle(c.w / 2, c.h / 2, r);
                 c.g.lineStyle();
             }
         }},
        {"winline",
         [](Canvas& c) {
             // The line through the faces it names, drums down. The picture stands in the win-line
             // layer, which the barrel places 70 right of and 15 below its drum window, so a face
             // centre is drawn at its place in the drum window less that offset.
             std::uint32_t color = hue(double(c.f.index) / c.f.count);
             for (int pass = 0; pass < 2; ++pass) {
                 c.g.lineStyle(pass ? 6 : 10, pass ? color : 0xffffff, pass ? 1 : 0.8, false);
                 for (std::size_t d = 0; d < c.f.line.size(); ++d) {
                     const auto [x, y] = winLinePoint(c.f, d);
                     if (d == 0)
                         c.g.moveTo(x, y);
                     else
                         c.g.lineTo(x, y);
                 }
                 c.g.lineStyle();
             }
             if (!c.f.line.empty()) {
                 // The line's number in a disc at its top end, on the top drum's face.
                 const auto [x, y] = winLinePoint(c.f, 0);
                 c.g.beginFill(color);
                 c.g.drawCircle(x, y, 18);
                 c.g.endFill();
             }
             // Replaces any label from the spec with the number counted from 1; addLabel centres
             // it on the disc.
             c.label = std::to_string(c.f.index + 1);
         }},
        {"wheel",
         [](Canvas& c) {
             // Must be even: the two tints alternate, and with an odd number the last and first
             // sectors would have the same one.
             const int n = 12;
             double cx = c.w / 2, cy = c.h / 2, r = std::min(c.w, c.h) / 2 - 2;
             // A full series turns the wheel by two sectors, which is the distance after which the
             // two tints repeat, so it loops without a jump. With 4 frames each step is 15
             // degrees, and the fourth step would reach 60 degrees, which looks the same as the
             // start.
             double turn = c.f.count > 1 ? 2 * PI * c.f.index / (c.f.count * n) * 2 : 0;
             for (int i = 0; i < n; ++i) {
                 double a0 = turn + 2 * PI * i / n, a1 = turn + 2 * PI * (i + 1) / n;
                 polygon(c.g,
                         {{cx, cy},
                          {cx + r * std::cos(a0), cy + r * std::sin(a0)},
                          {cx + r * std::cos((a0 + a1) / 2), cy + r * std::sin((a0 + a1) / 2)},
                          {cx + r * std::cos(a1), cy + r * std::sin(a1)}},
                         i % 2 ? c.look.fill : shade(c.look.fill, 0.45));
             }
             ring(c.g, c.w, c.h, shade(c.look.fill, -0.5), std::max(2.0, r / 15));
         }},
        {"sectors",
         [](Canvas& c) {
             // Sector i spans from i / n to (i + 1) / n of a turn clockwise from the top.
             const int n = std::max<int>(1, static_cast<int>(c.f.values.size()));
             const double cx = c.w / 2, cy = c.h / 2, r = std::min(c.w, c.h) / 2 - 2;
             // Sine for x and minus cosine for y put angle 0 at the top and run clockwise.
             // addSectorLabels uses the same formula; the two must change together or the values
             // land on the wrong sectors.
             const auto at = [&](double a, double radius) {
                 return std::make_pair(cx + radius * std::sin(a), cy - radius * std::cos(a));
             };
             for (int i = 0; i < n; ++i) {
                 const double a0 = 2 * PI * i / n, a1 = 2 * PI * (i + 1) / n;
                 std::vector<std::pair<double, double>> points{{cx, cy}};
                 // Nine points along the arc make its edge look round even for a wide sector.
                 for (int k = 0; k <= 8; ++k) points.push_back(at(a0 + (a1 - a0) * k / 8, r));
                 polygon(c.g, points, i % 2 ? c.look.fill : shade(c.look.fill, 0.45));
                 // The dark line at each sector's start also separates neighbours of one tint:
                 // with five values, sectors 0 and 4 are both light and touch at the top.
                 c.g.lineStyle(2, shade(c.look.fill, -0.6));
                 const auto [ex, ey] = at(a0, r);
                 c.g.moveTo(cx, cy);
                 c.g.lineTo(ex, ey);
                 c.g.lineStyle();
             }
             ring(c.g, c.w, c.h, shade(c.look.fill, -0.5), std::max(2.0, r / 30));
             c.label.clear();
         }},
        {"hourglass",
         [](Canvas& c) {
             // Share of sand that has run through: 0 in the first frame, 1 in the last, and half
             // for a single picture.
             double w = c.w, h = c.h, sand = c.f.count > 1 ? double(c.f.index) / (c.f.count - 1) : 0.5;
             polygon(c.g,
                     {{w * 0.2, h * 0.08},
                      {w * 0.8, h * 0.08},
                      {w * 0.52, h * 0.5},
                      {w * 0.8, h * 0.92},
                      {w * 0.2, h * 0.92},
                      {w * 0.48, h * 0.5}},
                     shade(c.look.fill, 0.6));
             // As sand goes from 0 to 1, the upper surface sinks from 0.12 to 0.46 of the height
             // and the lower heap's peak climbs from 0.9 to 0.56. Both stop short of the neck at
             // 0.5.
             double top = h * (0.12 + 0.34 * sand), bottom = h * (0.9 - 0.34 * sand);
             polygon(c.g,
                     {{w * 0.5 - (0.5 - top / h) * w * 0.6, top},
                      {w * 0.5 + (0.5 - top / h) * w * 0.6, top},
                      {w / 2, h * 0.5}},
                     0xe0b040);
             polygon(c.g, {{w * 0.24, h * 0.9}, {w * 0.76, h * 0.9}, {w / 2, bottom}}, 0xe0b040);
             c.g.beginFill(c.look.fill);
             c.g.drawRect(w * 0.12, 0, w * 0.76, h * 0.08);
             c.g.drawRect(w * 0.12, h * 0.92, w * 0.76, h * 0.08);
             c.g.endFill();
             c.label.clear();
         }},
        {"spinner",
         [](Canvas& c) {
             double cx = c.w / 2, cy = c.h / 2, r = std::min(c.w, c.h) * 0.4;
             for (int i = 0; i < 8; ++i) {
                 double a = 2 * PI * i / 8;
                 // The dots fade in from 0.25 to full strength around the circle. This is one
                 // still picture: the frame's index plays no part.
                 c.g.beginFill(c.look.fill, 0.25 + 0.75 * i / 7);
                 c.g.drawCircle(cx + r * std::cos(a), cy + r * std::sin(a), std::min(c.w, c.h) / 12);
                 c.g.endFill();
             }
             c.label.clear();
         }},
        {"cloud",
         [](Canvas& c) {
             // One fill per puff: overlaps within one even-odd fill would be holes.
             c.g.beginFill(c.look.fill, c.f.alpha);
             c.g.drawRoundRect(c.w * 0.05, c.h * 0.35, c.w * 0.9, c.h * 0.6, c.h * 0.6);
             c.g.endFill();
             for (auto [x, y, r] :
                  {std::tuple{0.3, 0.4, 0.3}, std::tuple{0.55, 0.33, 0.32}, std::tuple{0.75, 0.45, 0.25}}) {
                 c.g.beginFill(c.look.fill, c.f.alpha);
                 c.g.drawCircle(c.w * x, c.h * y, c.h * r);
                 c.g.endFill();
             }
         }},
        {"chain",
         [](Canvas& c) {
             double t = std::max(2.0, c.w / 8);
             c.g.lineStyle(t, c.look.fill, 1, false);
             c.g.drawEllipse(t, c.h * 0.25, c.w * 0.55, c.h * 0.5);
             c.g.drawEllipse(c.w * 0.45 - t, c.h * 0.25, c.w * 0.55, c.h * 0.5);
             c.g.lineStyle();
             c.label.clear();
         }},
        {"lock",
         [](Canvas& c) {
             c.g.lineStyle(std::max(2.0, c.w / 9), shade(c.look.fill, -0.3), 1, false);
             c.g.drawRoundRect(c.w * 0.3, c.h * 0.1, c.w * 0.4, c.h * 0.6, c.w * 0.4);
             c.g.lineStyle();
             // Drawn after the shackle, whose closed outline reaches down to 0.7 of the height;
             // the body from 0.42 on hides its lower half.
             roundBox(c.g, c.w * 0.15, c.h * 0.42, c.w * 0.7, c.h * 0.52, 4, c.look.fill);
             c.label.clear();
         }},
        {"avatar",
         [](Canvas& c) {
             c.g.beginFill(shade(c.look.fill, 0.5));
             c.g.drawRect(0, 0, c.w, c.h);
             c.g.endFill();
             c.g.beginFill(c.look.fill);
             c.g.drawCircle(c.w / 2, c.h * 0.38, c.w * 0.2);
             // The shoulders reach to 1.22 of the height, so the bitmap's lower edge cuts them
             // off. They start just below the head: in a square picture the head ends at 0.58 and
             // they begin at 0.62, so the two do not overlap within this one fill.
             c.g.drawEllipse(c.w * 0.18, c.h * 0.62, c.w * 0.64, c.h * 0.6);
             c.g.endFill();
             c.label.clear();
         }},
        {"cube",
         [](Canvas& c) {
             double w = c.w, h = c.h;
             // All three faces share the corner at (w / 2, 0.52 h); the top is lightest and the
             // right side darkest, which gives the sense of depth.
             polygon(c.g, {{w / 2, 2}, {w - 2, h * 0.27}, {w / 2, h * 0.52}, {2, h * 0.27}},
                     shade(c.look.fill, 0.35));
             polygon(c.g, {{2, h * 0.27}, {w / 2, h * 0.52}, {w / 2, h - 2}, {2, h * 0.75}}, c.look.fill);
             polygon(c.g, {{w - 2, h * 0.27}, {w / 2, h * 0.52}, {w / 2, h - 2}, {w - 2, h * 0.75}},
                     shade(c.look.fill, -0.3));
             c.label.clear();
         }},
        {"cover",
         [](Canvas& c) {
             // A frame with an open window in the middle.
             double t = std::min(c.w, c.h) * 0.08;
             c.g.beginFill(c.look.fill);
             c.g.drawRoundRect(0, 0, c.w, c.h, 36);
             // Both rectangles belong to one fill on purpose: under the even-odd rule the inner
             // one cuts a clear window out of the outer. Given a fill of its own it would be
             // painted over instead.
             c.g.drawRoundRect(t, t, c.w - 2 * t, c.h - 2 * t, 20);
             c.g.endFill();
             // With a thickness of 3 this covers the strip from t - 3 to t, just outside the
             // window, so none of the opening is lost.
             border(c.g, t - 3, t - 3, c.w - 2 * t + 6, c.h - 2 * t + 6, 12, shade(c.look.fill, 0.5), 3);
         }},
    };
    return table;
}

// Without a label the file name serves, cut at its last dot: "big_star.png" becomes "big star". A
// label from the spec keeps its dots, but its underscores turn into spaces as well.
std::string defaultLabel(const FrameSpec& f) {
    std::string s = f.label.empty() ? f.name : f.label;
    if (f.label.empty()) {
        if (auto dot = s.rfind('.'); dot != std::string::npos) s = s.substr(0, dot);
    }
    std::replace(s.begin(), s.end(), '_', ' ');
    return s;
}

// Writes the caption over the shape, and the state on a second line where there is room, so that
// pictures of different states can be told apart by reading them. Frames under 28 wide or 14 high
// get no text at all.
void addLabel(Sprite& root, const FrameSpec& f, const Look& look, std::string text) {
    if (f.width < 28 || f.height < 14) return;
    // A win line shows only its number and a picture button only its word, so neither gets the
    // state added.
    if (!f.state.empty() && f.height >= 36 && f.shape != "winline" && f.shape != "picturebutton") text += "\n" + f.state;
    auto field = std::make_shared<TextField>();
    TextFormat format;
    format.font = f.font == "title" ? platform::canvas::Fonts::TITLE : platform::canvas::Fonts::ARIAL;
    format.size = std::clamp(f.height * (text.find('\n') == std::string::npos ? 0.42 : 0.3), 7.0, 40.0);
    format.bold = true;
    format.align = platform::canvas::TextAlign::Center;
    format.color = luminance(look.fill) > 0.6 ? 0x301808 : 0xffffff;
    // The number stands on the line's own coloured disc, not on look.fill, so the brightness test
    // above does not apply to it.
    if (f.shape == "winline") format.color = 0xffffff;
    field->setTextFormat(format);
    field->width(f.width - 4);
    field->height(f.height - 2);
    field->x(2);
    field->y(1);
    field->autoScale(true);
    field->verticalAlign(platform::canvas::VerticalAlign::Center);
    field->text(std::move(text));
    if (f.shape == "winline") {
        field->width(40);
        field->height(30);
        // The 40 x 30 box is placed by its top-left corner, so half its size is taken off to
        // centre it on the disc that the "winline" painter drew at this same point.
        const auto [x, y] = winLinePoint(f, 0);
        field->x(x - 20);
        field->y(y - 15);
    }
    root.addChild(field);
}

// A line of text centred in a box of the picture.
void addText(Sprite& root, const std::string& text, double x, double y, double w, double h, double size,
             const std::string& font = platform::canvas::Fonts::ARIAL) {
    auto field = std::make_shared<TextField>();
    TextFormat format;
    format.font = font;
    format.size = size;
    format.bold = true;
    format.align = platform::canvas::TextAlign::Center;
    // White whatever lies beneath, unlike addLabel, which looks at the fill; callers place this
    // text on coloured shapes.
    format.color = 0xffffff;
    field->setTextFormat(format);
    field->width(w);
    field->height(h);
    field->x(x);
    field->y(y);
    field->autoScale(true);
    field->verticalAlign(platform::canvas::VerticalAlign::Center);
    field->text(text);
    root.addChild(field);
}

// The pay table's title, the symbols' names on their cards and the lines' numbers.
void addPayTableLabels(Sprite& root, const FrameSpec& f) {
    // Takes the label straight from the spec, so here underscores stay and an empty label is not
    // replaced by the file name.
    addText(root, f.label, 0, 18, f.width, 50, 34, platform::canvas::Fonts::TITLE);
    for (std::size_t i = 0; i < f.values.size(); ++i) {
        const auto [x, y] = payTableCard(i);
        // Four in from the card's edge on each side: 120 - 8 = 112 and 86 - 8 = 78.
        addText(root, f.values[i], x + 4, y + 4, 112, 78, 15);
    }
    for (std::size_t n = 0; n < f.paylines.size(); ++n) {
        const auto [x, y] = payTableLine(n);
        addText(root, std::to_string(n + 1), x, y + 2, 72, 20, 14);
    }
}

// The value of each sector of a value wheel, upright at the sector's middle.
void addSectorLabels(Sprite& root, const FrameSpec& f) {
    const int n = static_cast<int>(f.values.size());
    // The same centre and radius as in the "sectors" painter, so labels keep their place on the
    // wheel at every frame size.
    const double cx = f.width / 2.0, cy = f.height / 2.0, r = std::min(f.width, f.height) / 2.0 - 2;
    for (int i = 0; i < n; ++i) {
        const double a = 2 * PI * (i + 0.5) / n;
        // The half step puts the value in the middle of its sector: with four values the first
        // stands at 45 degrees. labelAt is the distance from the centre as a share of the radius,
        // 0 at the hub and 1 at the rim.
        const double x = cx + r * f.labelAt * std::sin(a), y = cy - r * f.labelAt * std::cos(a);
        auto field = std::make_shared<TextField>();
        TextFormat format;
        format.font = platform::canvas::Fonts::ARIAL;
        const double size = std::clamp(r * 0.16, 12.0, 40.0);
        format.size = size;
        format.bold = true;
        format.align = platform::canvas::TextAlign::Center;
        format.color = 0xffffff;
        field->setTextFormat(format);
        field->width(80);
        field->height(size * 1.4);
        field->x(x - 40);
        // Takes off half of the box's height, 1.4 * size, as x - 40 does for its width. A radius
        // of 150 gives a size of 24 and a box 33.6 high.
        field->y(y - size * 0.7);
        field->verticalAlign(platform::canvas::VerticalAlign::Center);
        field->text(f.values[static_cast<std::size_t>(i)]);
        root.addChild(field);
    }
}

}  // namespace

// Throws a runtime_error naming the frame when its shape has no painter, before anything is drawn.
// A label of "-" asks for no caption, while an empty one falls back to the frame's name.
BitmapData drawFrame(const FrameSpec& f) {
    auto it = painters().find(f.shape);
    if (it == painters().end()) throw std::runtime_error(f.name + ": unknown shape " + f.shape);
    auto root = std::make_shared<Sprite>();
    Canvas c{f,
             lookOf(f),
             double(f.width),
             double(f.height),
             root->graphics(),
             f.label == "-" ? "" : defaultLabel(f)};
    // Must come before the text steps below, since the painter may clear the label, restore it or
    // set its own.
    it->second(c);
    if (f.shape == "topbutton" && !c.label.empty()) {
        addText(*root, c.label, 4, 4, f.width - 8, 20, 13);
        // Cleared once written, so that the general addLabel step does not print the word again
        // over the middle.
        c.label.clear();
    }
    if (f.shape == "salecontent" && !c.label.empty()) {
        // The offer's words on its ribbon.
        addText(*root, c.label, 40, 40, f.width - 80, 50, 40, platform::canvas::Fonts::TITLE);
        c.label.clear();
    }
    if (!c.label.empty()) addLabel(*root, f, c.look, c.label);
    // These two run even though their painters cleared the label: they write the spec's values,
    // not the caption.
    if (f.shape == "sectors") addSectorLabels(*root, f);
    if (f.shape == "paytable") addPayTableLabels(*root, f);
    // Starts fully transparent, so whatever the painter leaves untouched, such as the window in
    // "cover", stays clear. Anything drawn past the frame's width or height is cut off here, which
    // several painters rely on.
    BitmapData out(f.width, f.height, true, 0);
    out.draw(*root);
    return out;
}

}  // namespace assetgen
