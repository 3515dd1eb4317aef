#pragma once

#include <memory>
#include <string>

#include "platform/canvas/GpuTextField.h"
#include "platform/core/Runtime.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"

namespace zelvo {

// The small label under the top panel's tournament button: "OPEN" when a tournament can be
// joined, "#" and the player's best place while he takes part, and for one second after his
// best place moved an up or down arrow in place of the gold cube. Its background, text and icon
// are made on first use, so a label that was never set shows nothing.
//
// The return from an arrow to the place with the cube is cancelled by any newer state, so an
// older place or an "OPEN" is never overwritten by a return that was still waiting.
class TournamentLabel : public platform::display::Sprite {
public:
    enum class Icon { None, Cube, ArrowUp, ArrowDown };

    static constexpr double TEXT_X = 25;
    static constexpr double TEXT_Y = 10;
    static constexpr double TEXT_WIDTH = 55;
    static constexpr double TEXT_HEIGHT = 16;
    static constexpr double FONT_SIZE = 13;
    static constexpr std::uint32_t TEXT_COLOR = 0xFFFFFF;
    static constexpr double ICON_X = 15;
    static constexpr double ICON_Y = 8;
    // How long an arrow stands before the place returns with the cube.
    static constexpr std::int64_t ARROW_MS = 1000;
    static constexpr const char* OPEN = "OPEN";

    TournamentLabel() = default;
    ~TournamentLabel() override;

    // "OPEN" with the cube.
    void SetIsOpenState();
    // "#" and the place with the cube; nothing changes for a place of 0 or below.
    void SetRoundState(int value = 0);
    // "#" and the new place with the up arrow, the place with the cube 1000 ms later; nothing
    // changes when the gain `value` is 0 or below.
    void SetUpState(int newPosition = 0, int value = 0);
    // The same with the down arrow; `value` is the size of the drop.
    void SetDownState(int newPosition = 0, int value = 0);

    // What the label shows: "" before its first state.
    std::string text() const { return text_ ? text_->text() : std::string(); }
    Icon icon() const { return iconKind_; }
    const std::shared_ptr<platform::display::Image>& background() const { return background_; }
    const std::shared_ptr<platform::display::Image>& iconPicture() const { return icon_; }
    const std::shared_ptr<platform::canvas::GpuTextField>& textField() const { return text_; }
    // Whether a return from an arrow waits for its time.
    bool returning() const { return back_.pending(); }

    void dispose() override;

private:
    void show(const std::string& text, Icon icon);
    void arrow(int newPosition, Icon icon);

    std::shared_ptr<platform::display::Image> background_;
    std::shared_ptr<platform::canvas::GpuTextField> text_;
    std::shared_ptr<platform::display::Image> icon_;
    Icon iconKind_ = Icon::None;
    platform::core::TimeoutHandle back_;
};

}  // namespace zelvo
