#pragma once

#include "platform/controls/TextInput.h"

namespace platform::controls {

// A multi-line text entry: the text input's editing, with line breaks (Enter inserts one; text
// arriving with "\r" or "\r\n" keeps them as "\n"), words wrapped at the view's width, the Up and
// Down arrows moving between lines, Home and End going to the ends of the caret's line, and the
// text scrolling vertically inside the paddings (to keep the caret in view, and by the mouse
// wheel). `innerPadding` insets the text inside the scrolled view. Enter dispatches no "enter".
class TextArea : public TextInput {
public:
    TextArea();
    ~TextArea() override;

    using TextInput::innerPadding;
    double verticalScrollPosition() const { return scrollY_; }
    void verticalScrollPosition(double v);
    double maxVerticalScrollPosition();
    // Pixels the wheel moves the text by per step.
    double wheelStep() const { return wheelStep_; }
    void wheelStep(double v) { wheelStep_ = v; }

protected:
    void initialize() override;
    void layoutField(double viewWidth, double viewHeight) override;
    bool handleKey(std::uint32_t keyCode, bool shift, bool ctrl) override;

private:
    double wheelStep_ = 20;
};

}  // namespace platform::controls
