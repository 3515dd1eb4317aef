/*
 * Lays out and paints a box of styled text with pango and cairo. Setters store a value and mark
 * the layout dirty; the first reader that calls settle() runs relayout(), which has buildLayout()
 * shape the text and measure its lines, then fits the box or the font and places the lines.
 * Queries and painting read the resulting Layout, whose line positions are in the field's own
 * pixels. Byte offsets into the stored UTF-8 text tie runs, pango and character lookups together,
 * so the text given to pango must keep the same byte length.
 */
#include "platform/canvas/TextField.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/canvas/PangoText.h"
#include "platform/canvas/Render.h"

namespace platform::canvas {
namespace {

double px(int pangoUnits) { return double(pangoUnits) / PANGO_SCALE; }
// Pixels to pango units, kept finite and within what pango's integers hold (sizes and spacings
// may come from server text).
int units(double pixels) {
    // Infinity and NaN become 0; the clamp keeps the product at most 102,400,000, which a 32-bit
    // int holds. 1.5 pixels give 1536 units.
    if (!std::isfinite(pixels)) return 0;
    return int(std::lround(std::clamp(pixels, -100000.0, 100000.0) * PANGO_SCALE));
}
// Font sizes are at least 1 pixel and at most MAX_FONT_SIZE.
constexpr double MAX_FONT_SIZE = 2000;
int sizeUnits(double pixels) {
    // An infinite or NaN size falls back to 12 before the clamp, since clamping a NaN would pass
    // it through.
    if (!std::isfinite(pixels)) pixels = 12;
    return units(std::clamp(pixels, 1.0, MAX_FONT_SIZE));
}

// The list takes ownership of the attribute, so the caller must not free it. The range is half
// open: `end` is the first byte after it.
void addAttr(PangoAttrList* list, PangoAttribute* a, std::size_t start, std::size_t end) {
    a->start_index = guint(start);
    a->end_index = guint(end);
    pango_attr_list_insert(list, a);
}

// Every attribute of a resolved format over a byte range, at a font scale.
void addFormat(PangoAttrList* list, const TextFormat& f, std::size_t start, std::size_t end, double scale) {
    // The optionals are dereferenced unchecked, so `f` must have been merged over the defaults.
    addAttr(list, pango_attr_family_new(f.font->c_str()), start, end);
    addAttr(list, pango_attr_size_new_absolute(sizeUnits(*f.size * scale)), start, end);
    addAttr(list, pango_attr_weight_new(*f.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL), start, end);
    addAttr(list, pango_attr_style_new(*f.italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL), start, end);
    addAttr(list, pango_attr_underline_new(*f.underline ? PANGO_UNDERLINE_SINGLE : PANGO_UNDERLINE_NONE), start,
            end);
    std::uint32_t c = *f.color;
    // Multiplying by 257 stretches 8 bits to 16 exactly: 0xFF becomes 0xFFFF and 0x80 becomes
    // 0x8080.
    addAttr(list, pango_attr_foreground_new(guint16(((c >> 16) & 0xFF) * 257), guint16(((c >> 8) & 0xFF) * 257),
                                            guint16((c & 0xFF) * 257)),
            start, end);
    if (*f.letterSpacing != 0) addAttr(list, pango_attr_letter_spacing_new(units(*f.letterSpacing * scale)), start, end);
    if (!*f.kerning) addAttr(list, pango_attr_font_features_new("kern 0"), start, end);
}

// The caller owns the result and frees it once the layout has copied it.
PangoFontDescription* describe(const TextFormat& f, double scale) {
    PangoFontDescription* d = pango_font_description_new();
    pango_font_description_set_family(d, f.font->c_str());
    pango_font_description_set_absolute_size(d, sizeUnits(*f.size * scale));
    pango_font_description_set_weight(d, *f.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_style(d, *f.italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    return d;
}

// Steps over one lead byte and its continuation bytes (10xxxxxx) per character: in "éa", index 1
// gives byte 2. An index past the end gives the size of the string.
std::size_t byteOfCodePoint(const std::string& s, int index) {
    std::size_t i = 0;
    for (int n = 0; i < s.size() && n < index; ++n) {
        ++i;
        while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
    }
    return i;
}

int codePoints(const std::string& s) {
    int n = 0;
    for (char c : s)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    return n;
}

}  // namespace

// The outcome of the last layout pass; pango's line i and `lines[i]` describe the same line.
struct TextField::Layout {
    struct Line {
        double x = 0;         // where pango's x = 0 of this line is drawn
        double baseline = 0;  // from the top of the text block
        double width = 0;
        double top = 0;
        double height = 0;
    };
    detail::GPtr<PangoLayout> pango;
    std::vector<Line> lines;
    double textWidth = 0;
    double textHeight = 0;
    double offsetY = 0;
};

TextMetrics measureText(std::string_view text, const TextFormat& format) {
    TextFormat f = TextFormat::defaults().merged(format);
    auto layout = detail::newLayout();
    pango_layout_set_text(layout.get(), text.data(), int(text.size()));
    PangoFontDescription* d = describe(f, 1);
    pango_layout_set_font_description(layout.get(), d);
    pango_font_description_free(d);
    PangoAttrList* attrs = pango_attr_list_new();
    addFormat(attrs, f, 0, text.size(), 1);
    pango_layout_set_attributes(layout.get(), attrs);
    pango_attr_list_unref(attrs);
    PangoRectangle logical;
    pango_layout_get_extents(layout.get(), nullptr, &logical);
    return {px(logical.width), px(logical.height)};
}

TextField::TextField() : layout_(std::make_unique<Layout>()) {}
TextField::~TextField() = default;

void TextField::text(std::string plain) {
    html_.reset();
    styled_.text = std::move(plain);
    styled_.runs.clear();
    invalidate();
}

std::string TextField::htmlText() const { return html_ ? *html_ : escapeHtml(styled_.text); }

void TextField::htmlText(std::string html) {
    // Parsing comes before `html` is moved from. Relative sizes are resolved now, against the
    // field's current size.
    styled_ = parseHtml(html, textFormat().size.value_or(12));
    html_ = std::move(html);
    invalidate();
}

int TextField::length() const { return codePoints(styled_.text); }

TextFormat TextField::textFormat() const { return TextFormat::defaults().merged(format_); }

void TextField::setTextFormat(const TextFormat& format) {
    format_ = format_.merged(format);
    // Markup values for the same properties must go, or they would win in buildLayout(), where
    // runs are merged over the field's format.
    for (auto& run : styled_.runs) run.format = run.format.without(format);
    invalidate();
}

void TextField::width(double w) {
    width_ = std::max(0.0, w);
    invalidate();
}
void TextField::height(double h) {
    height_ = std::max(0.0, h);
    invalidate();
}
void TextField::autoSize(AutoSize a) {
    autoSize_ = a;
    invalidate();
}
void TextField::wordWrap(bool on) {
    wordWrap_ = on;
    invalidate();
}
void TextField::multiline(bool on) {
    multiline_ = on;
    invalidate();
}
void TextField::autoScale(bool on) {
    autoScale_ = on;
    invalidate();
}
void TextField::verticalAlign(VerticalAlign v) {
    verticalAlign_ = v;
    invalidate();
}

double TextField::textWidth() const {
    settle();
    return layout_->textWidth;
}
double TextField::textHeight() const {
    settle();
    return layout_->textHeight;
}
int TextField::numLines() const {
    settle();
    return int(layout_->lines.size());
}

// Shapes the text at a font scale and records its size and its still unaligned lines; the box is
// only read. relayout() may call it several times, so it starts the line list afresh.
void TextField::buildLayout(double scale) {
    TextFormat base = textFormat();
    // A copy, since text() must still return the line breaks. Each break byte becomes one space,
    // so run offsets and character indices stay valid.
    std::string shown = styled_.text;
    if (!multiline_)
        for (auto& c : shown)
            if (c == '\n' || c == '\r') c = ' ';
    auto pl = detail::newLayout();
    pango_layout_set_text(pl.get(), shown.data(), int(shown.size()));
    PangoFontDescription* d = describe(base, scale);
    pango_layout_set_font_description(pl.get(), d);
    pango_font_description_free(d);
    PangoAttrList* attrs = pango_attr_list_new();
    if (styled_.runs.empty()) {
        addFormat(attrs, base, 0, shown.size(), scale);
    } else {
        for (const auto& run : styled_.runs) addFormat(attrs, base.merged(run.format), run.start, run.end, scale);
    }
    pango_layout_set_attributes(pl.get(), attrs);
    pango_attr_list_unref(attrs);
    pango_layout_set_spacing(pl.get(), units(*base.leading * scale));
    // Margins and wrap width stay unscaled because only fonts, letter spacing and leading shrink
    // with `scale`.
    double inner = width_ - 2 * GUTTER - *base.leftMargin - *base.rightMargin;
    if (wordWrap_ && inner > 0) {
        pango_layout_set_width(pl.get(), units(inner));
        pango_layout_set_wrap(pl.get(), PANGO_WRAP_WORD_CHAR);
        pango_layout_set_justify(pl.get(), *base.align == TextAlign::Justify);
    }
    // Pango is kept at left alignment; relayout() shifts each line itself, since one layout has a
    // single alignment but its lines may differ.
    pango_layout_set_alignment(pl.get(), PANGO_ALIGN_LEFT);

    Layout& L = *layout_;
    L.lines.clear();
    L.textWidth = 0;
    PangoLayoutIter* it = pango_layout_get_iter(pl.get());
    do {
        PangoRectangle logical;
        pango_layout_iter_get_line_extents(it, nullptr, &logical);
        Layout::Line line;
        line.x = -px(logical.x);
        line.width = px(logical.width);
        line.top = px(logical.y);
        line.height = px(logical.height);
        line.baseline = px(pango_layout_iter_get_baseline(it));
        L.textWidth = std::max(L.textWidth, line.width);
        L.lines.push_back(line);
    } while (pango_layout_iter_next_line(it));
    pango_layout_iter_free(it);
    PangoRectangle logical;
    pango_layout_get_extents(pl.get(), nullptr, &logical);
    L.textHeight = px(logical.height);
    L.pango = std::move(pl);
}

void TextField::invalidate() {
    changed();
    dirty_ = true;
}

void TextField::settle() const {
    if (dirty_) const_cast<TextField*>(this)->relayout();
}

void TextField::relayout() {
    // Cleared first, so a settle() reached during this pass returns at once instead of recursing.
    dirty_ = false;
    scale_ = 1;
    buildLayout(1);
    Layout& L = *layout_;
    TextFormat base = textFormat();
    double margins = *base.leftMargin + *base.rightMargin;
    if (autoSize_ != AutoSize::None) {
        if (!wordWrap_) {
            // Moves the node so that its centre or right edge stays put: shrinking from 100 to 60
            // adds 20 to x for Center and 40 for Right. The stored width is then the fitted one,
            // so a repeat with the same text moves nothing.
            double w = L.textWidth + 2 * GUTTER + margins;
            if (autoSize_ == AutoSize::Center) DisplayNode::x(DisplayNode::x() + (width_ - w) / 2);
            else if (autoSize_ == AutoSize::Right) DisplayNode::x(DisplayNode::x() + (width_ - w));
            width_ = w;
        }
        height_ = L.textHeight + 2 * GUTTER;
    } else if (autoScale_) {
        double innerW = width_ - 2 * GUTTER - margins, innerH = height_ - 2 * GUTTER;
        auto fits = [&] { return L.textWidth <= innerW + 1e-6 && L.textHeight <= innerH + 1e-6; };
        // A whole number, so size > 1 means at least 2 and the clamp to [1, size - 1] below has
        // ordered bounds.
        double size = std::floor(std::clamp(std::isfinite(*base.size) ? *base.size : 12.0, 1.0, MAX_FONT_SIZE));
        if (!fits() && size > 1 && innerW > 0 && innerH > 0) {
            // Start near the size that would fit (width scales with the size), then step down.
            double guess = std::floor(size * std::min({1.0, innerW / std::max(L.textWidth, 1e-9),
                                                      innerH / std::max(L.textHeight, 1e-9)}));
            // With size 20, 96 pixels of room, a 120 pixel line and enough height, the guess is 16
            // and the scale 16/20 = 0.8.
            double s = std::clamp(guess, 1.0, size - 1);
            for (;;) {
                scale_ = s / size;
                buildLayout(scale_);
                // Stops at 1 pixel even when the text still overflows.
                if (fits() || s <= 1) break;
                s -= 1;
            }
            // The estimate may start low: take the largest whole size that still fits.
            while (s + 1 < size) {
                buildLayout((s + 1) / size);
                if (!fits()) break;
                s += 1;
                scale_ = s / size;
            }
            // The last probe may have left a layout that is too large, so the accepted scale is
            // built again.
            buildLayout(scale_);
        }
    }
    // Lines by the alignment of their first character.
    double inner = width_ - 2 * GUTTER - margins;
    PangoLayout* pl = L.pango.get();
    for (int i = 0; i < int(L.lines.size()); ++i) {
        PangoLayoutLine* line = pango_layout_get_line_readonly(pl, i);
        TextAlign align = *base.align;
        std::size_t start = line ? std::size_t(line->start_index) : 0;
        // Later runs win where several cover the first byte; a run without its own alignment
        // leaves the one found so far.
        for (const auto& run : styled_.runs)
            if (start >= run.start && start < run.end && run.format.align) align = *run.format.align;
        // Share of the free space put on the left: 60 pixels free give 30 for Center, 60 for Right
        // and 0 for Left and Justify.
        double k = align == TextAlign::Center ? 0.5 : align == TextAlign::Right ? 1.0 : 0.0;
        // Adds to the x from buildLayout(), so this must run once per built layout.
        L.lines[i].x += GUTTER + *base.leftMargin + (inner - L.lines[i].width) * k;
    }
    double kv = verticalAlign_ == VerticalAlign::Center ? 0.5 : verticalAlign_ == VerticalAlign::Bottom ? 1.0 : 0.0;
    L.offsetY = GUTTER + (height_ - 2 * GUTTER - L.textHeight) * kv;
}

std::optional<Rectangle> TextField::getCharBoundaries(int index) const {
    if (index < 0 || index >= length()) return std::nullopt;
    settle();
    const Layout& L = *layout_;
    int byte = int(byteOfCodePoint(styled_.text, index));
    PangoRectangle pos;
    pango_layout_index_to_pos(L.pango.get(), byte, &pos);
    int lineNo = 0, xpos = 0;
    pango_layout_index_to_line_x(L.pango.get(), byte, FALSE, &lineNo, &xpos);
    lineNo = std::clamp(lineNo, 0, int(L.lines.size()) - 1);
    double x = px(pos.x), w = px(pos.width);
    // Pango gives a negative width for right-to-left characters; the box is turned so that x is
    // its left edge.
    if (w < 0) {
        x += w;
        w = -w;
    }
    return Rectangle{L.lines[lineNo].x + x, L.offsetY + px(pos.y), w, px(pos.height)};
}

void TextField::paintContent(cairo_t* cr) const {
    settle();
    const Layout& L = *layout_;
    if (!L.pango || styled_.text.empty()) return;
    cairo_save(cr);
    cairo_rectangle(cr, 0, 0, width_, height_);
    cairo_clip(cr);
    cairo_set_source_rgb(cr, 0, 0, 0);
    for (int i = 0; i < int(L.lines.size()); ++i) {
        PangoLayoutLine* line = pango_layout_get_line_readonly(L.pango.get(), i);
        if (!line) continue;
        // Pango draws a line from the left end of its baseline, not from its top.
        cairo_move_to(cr, L.lines[i].x, L.offsetY + L.lines[i].baseline);
        pango_cairo_show_layout_line(cr, line);
    }
    cairo_restore(cr);
}

}  // namespace platform::canvas
