#pragma once

#include <memory>

#include "platform/display/Sprite.h"

namespace platform::canvas {
class GpuTextField;
}

namespace zelvo {

class AnimatedButton;
class ButtonForPopup;
class ButtonPin;
class ChatText;
class ExternalResourceImage;
class LoaderForTest;
class StyledInput;

// The chat window, 220 x 300: the small popups' back, the title "Chat" over the remote
// separator "chat_line.jpg", the close button at the top right with the pin left of it, the
// conversation (ChatText, 200 x 210), and at the bottom the one-line input (12 px, 145 x 26, on
// the remote "chat_text_input.jpg" in all its states) beside SEND.
class ChatView : public platform::display::Sprite {
public:
    static constexpr double WIDTH = 220;
    static constexpr double HEIGHT = 300;
    static constexpr double INPUT_WIDTH = 145;
    static constexpr double INPUT_HEIGHT = 26;
    static constexpr double SEND_WIDTH = 50;

    ChatView();
    ~ChatView() override;

    // Builds the window with the pin in the given state.
    void createComponents(bool isPinned);

    const std::shared_ptr<platform::display::DisplayObject>& back() const { return back_; }
    const std::shared_ptr<platform::canvas::GpuTextField>& title() const { return title_; }
    const std::shared_ptr<ExternalResourceImage>& line() const { return line_; }
    const std::shared_ptr<AnimatedButton>& closeButton() const { return close_; }
    const std::shared_ptr<ButtonPin>& pin() const { return pin_; }
    const std::shared_ptr<ChatText>& chatText() const { return chatText_; }
    const std::shared_ptr<StyledInput>& input() const { return input_; }
    const std::shared_ptr<ButtonForPopup>& sendButton() const { return send_; }

    void dispose() override;

private:
    void createInput();

    std::shared_ptr<platform::display::DisplayObject> back_;
    std::shared_ptr<platform::canvas::GpuTextField> title_;
    std::shared_ptr<ExternalResourceImage> line_;
    std::shared_ptr<AnimatedButton> close_;
    std::shared_ptr<ButtonPin> pin_;
    std::shared_ptr<ChatText> chatText_;
    std::shared_ptr<StyledInput> input_;
    std::shared_ptr<ButtonForPopup> send_;
    std::shared_ptr<LoaderForTest> inputSkinLoader_;
};

}  // namespace zelvo
