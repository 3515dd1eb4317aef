#pragma once

#include <memory>

#include "platform/display/Image.h"
#include "platform/display/Sprite.h"

namespace zelvo {

class LinkButton;
class SmallGoldButton;
class SmallWindowCloseButton;

// The full-screen prompt's panel: a dark rounded panel with the message, a close cross at its
// top right, the "Go full screen" button and the "NO, Thanks" link under it. Each control makes
// the view dispatch its choice: "go_full_screen", "no_thanks" or "close_click".
class FullScreenView : public platform::display::Sprite {
public:
    static constexpr const char* GO_FULL_SCREEN = "go_full_screen";
    static constexpr const char* NO_THANKS = "no_thanks";
    static constexpr const char* CLOSE_CLICK = "close_click";

    static constexpr const char* MESSAGE = "For the best view of the game,<br>play in full screen.";
    static constexpr const char* GO_TITLE = "Go full screen";
    static constexpr const char* NO_TITLE = "NO, Thanks";
    static constexpr int PANEL_WIDTH = 300;
    static constexpr int PANEL_HEIGHT = 200;
    static constexpr std::uint32_t PANEL_COLOR = 0x1B1410;

    FullScreenView();

    const std::shared_ptr<platform::display::Image>& panel() const { return panel_; }
    const std::shared_ptr<SmallWindowCloseButton>& closeButton() const { return closeButton_; }
    const std::shared_ptr<SmallGoldButton>& goButton() const { return goButton_; }
    const std::shared_ptr<LinkButton>& noThanks() const { return noThanks_; }

    void dispose() override;

private:
    std::shared_ptr<platform::display::Image> panel_;
    std::shared_ptr<SmallWindowCloseButton> closeButton_;
    std::shared_ptr<SmallGoldButton> goButton_;
    std::shared_ptr<LinkButton> noThanks_;
};

}  // namespace zelvo
