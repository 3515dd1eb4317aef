#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/canvas/DisplayNode.h"
#include "platform/canvas/HtmlText.h"
#include "platform/canvas/TextFormat.h"

namespace platform::canvas {

enum class AutoSize { None, Left, Center, Right };

// The size of one line of text in a format (no field, no gutter).
struct TextMetrics {
    double width = 0;
    double height = 0;
};
TextMetrics measureText(std::string_view text, const TextFormat& format);

// A text field of the native drawing layer: plain or HTML text in a box, laid out by pango at
// 72 dpi (a size of N points is N pixels) in the project's fonts.
//
// The text stands GUTTER pixels inside the box on every side. Lines are aligned by the format
// of their first character; `verticalAlign` places the block of lines in the box. `autoSize`
// fits the box to the text (keeping its left edge, centre or right edge where it was);
// otherwise `autoScale` shrinks the font, one pixel at a time, until the text fits the box.
// Line breaks ("\n", "\r", "\r\n") always break, unless `multiline` is off, which shows the
// text on one line. Text outside the box is not drawn.
//
// Plain text (`text`) is never read as markup; only `htmlText` reads markup.
class TextField : public DisplayNode {
public:
    static constexpr double GUTTER = 2;

    TextField();
    ~TextField() override;

    // The text without markup (for HTML text, the characters it shows).
    const std::string& text() const { return styled_.text; }
    void text(std::string plain);
    // The HTML text last set, or the plain text escaped.
    std::string htmlText() const;
    void htmlText(std::string html);
    bool isHtml() const { return html_.has_value(); }
    // The number of characters (code points) of `text()`.
    int length() const;

    // The field's own format with the defaults filled in.
    TextFormat textFormat() const;
    // Applies a format to the whole text: what it sets replaces the field's format and what
    // the HTML markup set for the same properties.
    void setTextFormat(const TextFormat& format);

    double width() const override {
        settle();
        return width_;
    }
    void width(double w);
    double height() const override {
        settle();
        return height_;
    }
    void height(double h);

    AutoSize autoSize() const { return autoSize_; }
    void autoSize(AutoSize a);
    bool wordWrap() const { return wordWrap_; }
    void wordWrap(bool on);
    bool multiline() const { return multiline_; }
    void multiline(bool on);
    bool autoScale() const { return autoScale_; }
    void autoScale(bool on);
    VerticalAlign verticalAlign() const { return verticalAlign_; }
    void verticalAlign(VerticalAlign v);

    // Size of the laid-out text (the widest line, all the lines), in pixels as drawn.
    double textWidth() const;
    double textHeight() const;
    int numLines() const;
    // The factor auto-scale shrank the fonts by (1 when they were not shrunk).
    double fontScale() const {
        settle();
        return scale_;
    }
    // The box of one character (code point index) in the field's coordinates; nothing outside
    // the text.
    std::optional<Rectangle> getCharBoundaries(int index) const;

    Rectangle localBounds() const override {
        settle();
        return {0, 0, width_, height_};
    }
    void paintContent(cairo_t* cr) const override;

protected:
    // Layout is deferred until something reads it, so a run of settings costs one layout.
    void settle() const override;

private:
    struct Layout;
    void invalidate();
    void relayout();
    void buildLayout(double scale);

    StyledText styled_;
    std::optional<std::string> html_;
    TextFormat format_;
    double width_ = 100;
    double height_ = 100;
    AutoSize autoSize_ = AutoSize::None;
    bool wordWrap_ = false;
    bool multiline_ = true;
    bool autoScale_ = false;
    VerticalAlign verticalAlign_ = VerticalAlign::Top;
    double scale_ = 1;
    bool dirty_ = true;
    std::unique_ptr<Layout> layout_;
};

}  // namespace platform::canvas
