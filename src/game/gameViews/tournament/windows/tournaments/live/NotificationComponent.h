#pragma once

#include <memory>
#include <string>

#include "platform/canvas/GpuTextField.h"
#include "platform/core/EventDispatcher.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"

namespace zelvo {

class RectangleDrawer;
class SalesCloseButton;

// The notice over a live tournament item: an info icon, the text as HTML wrapped at 600 px and
// drawn once into a picture, a close button at the top right, on a dark rounded panel 704 wide
// and 35 px higher than the text. A tap on the close button fades the notice out over 10 frames;
// then it announces "removed_component" (once).
class NotificationComponent : public platform::display::Sprite {
public:
    static constexpr const char* REMOVED = "removed_component";
    static constexpr double WIDTH = 704;
    static constexpr double TEXT_WIDTH = 600;
    static constexpr double TEXT_X = 50;
    static constexpr double TEXT_Y = 17;
    static constexpr double EXTRA_HEIGHT = 35;
    // The panel is never taller than the tournaments list shows (500 px): a longer text is cut
    // to the lines that fit, closed by "...".
    static constexpr double MAX_TEXT_HEIGHT = 500 - EXTRA_HEIGHT;
    static constexpr int FADE_FRAMES = 10;

    void init(const std::string& text = "");

    // The panel's height: the text's plus 35.
    double panelHeight() const { return panelHeight_; }
    const std::shared_ptr<platform::canvas::GpuTextField>& text() const { return text_; }
    const std::shared_ptr<SalesCloseButton>& closeButton() const { return close_; }

    void dispose() override;

private:
    void onClose();

    std::shared_ptr<platform::display::Image> icon_;
    std::shared_ptr<platform::canvas::GpuTextField> text_;
    std::shared_ptr<SalesCloseButton> close_;
    std::shared_ptr<RectangleDrawer> panel_;
    platform::core::ListenerId closeListener_ = 0;
    double panelHeight_ = 0;
    bool closing_ = false;
};

}  // namespace zelvo
