#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/canvas/DisplayNode.h"
#include "platform/canvas/Fonts.h"
#include "platform/canvas/TextField.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Image.h"
#include "platform/display/Texture.h"

namespace platform::canvas {

// How a GPU text field's box follows its text.
enum class TextFieldAutoSize { None, Horizontal, Vertical, BothDirections };

// The display framework's text field: text in a box of the display tree, drawn by the native
// text engine (a canvas TextField) into a texture that is kept until the text or a setting
// changes, and shown as one image.
//
// The box is `width` x `height` points; setting them resizes the box (it never scales the
// text). Text wraps at the box unless the box grows sideways with it (`autoSize` Horizontal or
// BothDirections) or `wordWrap` is off, which keeps each line whole. `autoScale` shrinks the font
// until the text fits the box: with `wordWrap` off, until its widest line fits the box's width. Alignment defaults
// to centred both ways. `nativeFilters` (drop shadows, glows in degrees) are drawn into the
// texture; the display object's own filter slot is the renderer's. Plain text is never read as
// markup; with `isHtmlText` the HTML subset of TextField applies.
//
// The field's bounds and hit area are its box. Fields without native filters that draw the same
// text the same way in boxes of one size share one picture (many open popups of one kind show the
// same labels); the last field to let go of a picture frees it, on `dispose` or when its own text
// changes. A picture only this field shows is drawn over in place.
class GpuTextField : public display::DisplayObjectContainer {
public:
    GpuTextField(double width, double height, std::string text = "", std::string fontName = Fonts::ARIAL,
                 double fontSize = 12, std::uint32_t color = 0x000000, bool bold = false);
    ~GpuTextField() override;

    const std::string& text() const { return text_; }
    void text(std::string v);
    const std::string& fontName() const { return fontName_; }
    void fontName(std::string v);
    double fontSize() const { return fontSize_; }
    void fontSize(double v);
    std::uint32_t color() const { return color_; }
    void color(std::uint32_t rgb);
    bool bold() const { return bold_; }
    void bold(bool v);
    bool italic() const { return italic_; }
    void italic(bool v);
    bool underline() const { return underline_; }
    void underline(bool v);
    bool kerning() const { return kerning_; }
    void kerning(bool v);
    double leading() const { return leading_; }
    void leading(double v);
    double letterSpacing() const { return letterSpacing_; }
    void letterSpacing(double v);
    TextAlign hAlign() const { return hAlign_; }
    void hAlign(TextAlign v);
    VerticalAlign vAlign() const { return vAlign_; }
    void vAlign(VerticalAlign v);
    bool autoScale() const { return autoScale_; }
    void autoScale(bool v);
    bool wordWrap() const { return wordWrap_; }
    void wordWrap(bool v);
    TextFieldAutoSize autoSize() const { return autoSize_; }
    void autoSize(TextFieldAutoSize v);
    bool isHtmlText() const { return html_; }
    void isHtmlText(bool v);
    const DisplayNode::Filters& nativeFilters() const { return nativeFilters_; }
    void nativeFilters(DisplayNode::Filters f);
    // Kept for the screens that set it; the renderer batches every image anyway.
    bool batchable() const { return batchable_; }
    void batchable(bool v) { batchable_ = v; }

    void width(double v) override;
    void height(double v) override;
    using DisplayObject::height;
    using DisplayObject::width;

    // Where the text stands in the box, in local coordinates.
    Rectangle textBounds() const;
    // The laid-out native field behind the picture (for measuring characters).
    const TextField& nativeField() const { return *native_; }
    // The picture as it is now (made when missing or stale); nullptr while there is nothing to show.
    std::shared_ptr<display::Texture> texture();

    Rectangle getBounds(const display::DisplayObject* targetSpace) const override;
    display::DisplayObject* hitTest(const Point& local, bool forTouch = false) override;
    void render(display::RenderSupport& support, const display::RenderState& state) override;
    void dispose() override;

private:
    void settingsChanged();
    void redraw();
    void show(double x, double y);
    std::string pictureKey() const;
    void letGo();

    std::string text_;
    std::string fontName_;
    double fontSize_;
    std::uint32_t color_;
    bool bold_;
    bool italic_ = false;
    bool underline_ = false;
    bool kerning_ = true;
    double leading_ = 0;
    double letterSpacing_ = 0;
    TextAlign hAlign_ = TextAlign::Center;
    VerticalAlign vAlign_ = VerticalAlign::Center;
    bool autoScale_ = false;
    bool wordWrap_ = true;
    TextFieldAutoSize autoSize_ = TextFieldAutoSize::None;
    bool html_ = false;
    bool batchable_ = false;
    DisplayNode::Filters nativeFilters_;
    double boxWidth_;
    double boxHeight_;

    std::shared_ptr<TextField> native_;
    bool stale_ = true;
    std::shared_ptr<display::Texture> texture_;
    // The key the picture is shared under; empty when it is this field's own.
    std::string sharedKey_;
    std::shared_ptr<display::Image> image_;
};

}  // namespace platform::canvas
