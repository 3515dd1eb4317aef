#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/canvas/TextFormat.h"
#include "platform/controls/Control.h"
#include "platform/controls/TextFieldTextRenderer.h"

namespace platform::controls {

// A text on the screen: a text renderer made by `textRendererFactory`, with a text format, HTML
// on or off and word wrap. Without an explicit size the label is as large as its text; with an
// explicit width and word wrap its lines break there. The theme fills in the format when none
// is set.
class Label : public Control {
public:
    using TextRendererFactory = std::function<std::shared_ptr<TextFieldTextRenderer>()>;

    Label();
    ~Label() override;

    const std::string& text() const { return text_; }
    void text(std::string v);
    const canvas::TextFormat& textFormat() const { return format_; }
    void textFormat(canvas::TextFormat f);
    // Whether a format was set (by the screen or the theme).
    bool hasTextFormat() const { return hasFormat_; }
    bool isHTML() const { return html_; }
    void isHTML(bool on);
    bool wordWrap() const { return wordWrap_; }
    void wordWrap(bool on);
    // Makes the renderer; read at the first validation.
    void textRendererFactory(TextRendererFactory f);

    // The renderer (made at the first validation).
    const std::shared_ptr<TextFieldTextRenderer>& textRenderer() const { return renderer_; }

protected:
    void initialize() override;
    void draw() override;
    Point measure() override;

private:
    void configureRenderer();

    std::string text_;
    canvas::TextFormat format_;
    bool hasFormat_ = false;
    bool html_ = false;
    bool wordWrap_ = false;
    TextRendererFactory factory_;
    std::shared_ptr<TextFieldTextRenderer> renderer_;
};

}  // namespace platform::controls
