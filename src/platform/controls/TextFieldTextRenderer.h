#pragma once

#include <cmath>
#include <memory>
#include <string>

#include "platform/canvas/DisplayNode.h"
#include "platform/canvas/GpuTextField.h"
#include "platform/canvas/TextField.h"
#include "platform/canvas/TextFormat.h"
#include "platform/controls/Control.h"

namespace platform::controls {

// The package's native-text renderer: text drawn by the native text engine into one picture
// (a GpuTextField), as labels and buttons show it.
//
// The renderer is as large as its text unless it has an explicit size; with `wordWrap` on, lines
// break at the explicit width, or at `maxWidth` when a parent limits it. The format's unset
// properties take the native defaults ("Arial" 12, black, left). `nativeFilters` (label shadows,
// angles in degrees) are drawn into the picture. Plain text is never read as markup; with
// `isHTML` the canvas's HTML subset applies.
class TextFieldTextRenderer : public Control {
public:
    TextFieldTextRenderer();
    ~TextFieldTextRenderer() override;

    const std::string& text() const { return text_; }
    void text(std::string v);
    const canvas::TextFormat& textFormat() const { return format_; }
    void textFormat(canvas::TextFormat f);
    bool isHTML() const { return html_; }
    void isHTML(bool on);
    bool wordWrap() const { return wordWrap_; }
    void wordWrap(bool on);
    const canvas::DisplayNode::Filters& nativeFilters() const { return filters_; }
    void nativeFilters(canvas::DisplayNode::Filters f);
    // Kept for the skins that choose between embedded and system fonts: text is always drawn in
    // the fonts that the project's font configuration binds.
    bool embedFonts() const { return embedFonts_; }
    void embedFonts(bool on) { embedFonts_ = on; }
    // The widest a line may be when no explicit width is set (NaN: unlimited).
    double maxWidth() const { return maxWidth_; }
    void maxWidth(double w);

    // The size the text takes with lines at most `maxWidth` wide (NaN: unlimited).
    Point measureText(double maxWidth = NAN);
    // The field that shows the text.
    const canvas::GpuTextField& textField() const { return *field_; }

protected:
    void draw() override;
    Point measure() override;

private:
    std::string text_;
    canvas::TextFormat format_;
    bool html_ = false;
    bool wordWrap_ = false;
    bool embedFonts_ = false;
    double maxWidth_ = NAN;
    canvas::DisplayNode::Filters filters_;
    std::shared_ptr<canvas::GpuTextField> field_;
    canvas::TextField measurer_;
};

// Applies a text format (over the native defaults) to a GPU text field.
void applyTextFormat(canvas::GpuTextField& field, const canvas::TextFormat& format);

}  // namespace platform::controls
