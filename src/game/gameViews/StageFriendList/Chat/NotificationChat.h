#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/core/Runtime.h"
#include "platform/display/Sprite.h"

namespace platform::canvas {
class GpuTextField;
}
namespace platform::display {
class Image;
}

namespace zelvo {

// The speech bubble that previews a partner's line while the chat window is closed: the bubble
// picture with the line's first 30 characters and "..." (always the dots, also after a shorter
// line). It closes itself after 10 s while it is armed (`lessTimer`); a touch that begins on it
// closes it at once and then runs the touch callback. Removing it disarms it.
class NotificationChat : public platform::display::Sprite {
public:
    static constexpr std::size_t SHOWN_CHARACTERS = 30;
    static constexpr const char* MORE = "...";
    static constexpr std::int64_t SHOW_MS = 10000;
    static constexpr double TEXT_WIDTH = 115;
    static constexpr double TEXT_HEIGHT = 60;

    NotificationChat();
    ~NotificationChat() override;

    // Builds the bubble with the line and arms its timer.
    void createText(const std::string& text);
    // The callback that removes the bubble (its owner's), run when it closes itself.
    void close(std::function<void()> callback) { close_ = std::move(callback); }
    // Runs after a touch closed the bubble (the owner opens the window when a chain is there).
    void touched(std::function<void()> callback) { touched_ = std::move(callback); }
    bool lessTimer() const { return lessTimer_; }
    void lessTimer(bool armed) { lessTimer_ = armed; }
    // Closes the bubble through its owner's callback.
    void closeNotification();

    // The bubble's text for a line.
    static std::string shownText(const std::string& text);
    const std::shared_ptr<platform::canvas::GpuTextField>& field() const { return field_; }

    void dispose() override;

private:
    void onTouch(platform::core::Event& event);

    std::shared_ptr<platform::display::Image> back_;
    std::shared_ptr<platform::canvas::GpuTextField> field_;
    std::function<void()> close_;
    std::function<void()> touched_;
    bool lessTimer_ = false;
    platform::core::TimeoutHandle timer_;
};

}  // namespace zelvo
