#pragma once

#include <memory>
#include <string>

#include "platform/display/Sprite.h"

namespace platform::canvas {
class GpuTextField;
}

namespace zelvo {

class GlobalChackra;
struct TextStyle;

// One row of the new-chakra window's rewards: a separator line 655 px wide along its bottom
// (y 55) and a check mark at (5, 16), then the row's own texts at y 16.
class ProtoChakraItem : public platform::display::Sprite {
public:
    static constexpr double TEXT_Y = 16;
    static constexpr double LINE_WIDTH = 655;
    static constexpr double ROW_HEIGHT = 55;

    virtual void initClass(const std::shared_ptr<GlobalChackra>& chakra);

protected:
    virtual void createTexts() {}
    // A separator line across the row at y.
    void addLine(double y);
    // A text in the window's title font, shrinking to fit its box, at (x, TEXT_Y).
    std::shared_ptr<platform::canvas::GpuTextField> addText(double width, const std::string& text, const TextStyle& style,
                                                            double x);
    // The right end of a text as it is drawn, in the row's coordinates.
    static double rightOf(const platform::canvas::GpuTextField& field);

    std::shared_ptr<GlobalChackra> mChakra;
};

}  // namespace zelvo
