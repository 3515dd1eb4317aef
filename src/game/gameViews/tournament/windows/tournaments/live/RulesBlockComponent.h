#pragma once

#include <memory>

#include "platform/canvas/GpuTextField.h"
#include "platform/display/Sprite.h"
#include "platform/json/Json.h"

namespace zelvo {

// A live tournament's rules: the heading "Rules" and, 5 px under it, the record's `rules` as
// HTML wrapped at 400 px. The text is drawn once into a picture and the block is flattened, so
// nothing in it is laid out again while the list scrolls.
class RulesBlockComponent : public platform::display::Sprite {
public:
    static constexpr double TEXT_WIDTH = 400;
    static constexpr double HEADING_HEIGHT = 32;
    static constexpr double TEXT_GAP = 5;
    // The block is never taller than the tournaments list shows (500 px): longer rules are cut
    // to the lines that fit, closed by "...".
    static constexpr double MAX_TEXT_HEIGHT = 500 - HEADING_HEIGHT - TEXT_GAP;
    static constexpr std::uint32_t LIGHT_BROWN = 0xE0C49A;

    void init(const platform::json::Json& source);

    const std::shared_ptr<platform::canvas::GpuTextField>& heading() const { return heading_; }
    const std::shared_ptr<platform::canvas::GpuTextField>& rulesText() const { return text_; }

    void dispose() override;

private:
    std::shared_ptr<platform::canvas::GpuTextField> heading_;
    std::shared_ptr<platform::canvas::GpuTextField> text_;
};

}  // namespace zelvo
