#pragma once

#include <memory>
#include <string>

#include "platform/core/EventDispatcher.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"

namespace zelvo {

// The preloader's animation, drawn here rather than read from a file: frames 1 to 200 show the
// progress bar (frame = percent x 2), frames 201 to 240 are the outro, in which the panel fades
// and grows away. It holds the info text. It stands still on a frame until `play()`, and then
// moves one frame per display frame, stopping on its last one. Its origin is the panel's centre.
class PreloaderAnimation : public platform::display::Sprite {
public:
    static constexpr int BAR_FRAMES = 200;
    static constexpr int TOTAL_FRAMES = 240;
    static constexpr double PANEL_WIDTH = 460;
    static constexpr double PANEL_HEIGHT = 150;

    PreloaderAnimation();
    ~PreloaderAnimation() override;

    int currentFrame() const { return frame_; }
    int totalFrames() const { return TOTAL_FRAMES; }
    bool isPlaying() const { return playing_; }
    // Frames outside 1..240 are taken as the nearest one.
    void gotoAndStop(int frame);
    void gotoAndPlay(int frame);
    void stop() { playing_ = false; }

    // The text field's text.
    const std::string& text() const { return text_; }
    void text(std::string value);

    // The panel's picture (for tests and the drawing walk).
    const std::shared_ptr<platform::display::Image>& picture() const { return picture_; }

private:
    void onEnterFrame();
    void show(int frame);
    void redraw();

    std::shared_ptr<platform::display::Image> picture_;
    int frame_ = 1;
    int drawnBarFrame_ = -1;
    std::string drawnText_;
    std::string text_;
    bool playing_ = false;
};

}  // namespace zelvo
