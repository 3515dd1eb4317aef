#pragma once

#include <memory>
#include <string>

#include "gameViews/login/state/BaseState.h"
#include "platform/core/EventDispatcher.h"
#include "platform/display/Sprite.h"

namespace platform::canvas {
class GpuTextField;
}

namespace zelvo {

class BigGoldButton;
class EmptyTextField;

// The guest's nickname screen: a title, the text input and "Submit", centred on the design
// stage. "Submit" is enabled while the text, blanks cut from both ends, is longer than one
// character; it sends the text as typed. While the guest login runs a spinner stands in its place.
class EnterGuestNameState : public BaseState {
public:
    static constexpr const char* TITLE = "Please enter your nickname";
    static constexpr const char* SUBMIT_LABEL = "Submit";
    static constexpr double TITLE_WIDTH = 300;
    static constexpr double TITLE_HEIGHT = 30;
    static constexpr double INPUT_WIDTH = 470;
    static constexpr double INPUT_HEIGHT = 44;
    static constexpr double GAP = 20;
    static constexpr double SPINNER_DOWN = 50;
    static constexpr double DIMMED = 0.8;

    using BaseState::BaseState;

    // Whether a nickname may be sent: longer than one character once blanks are cut from both ends.
    static bool acceptable(const std::string& text);

    const std::shared_ptr<platform::display::Sprite>& group() const { return group_; }
    const std::shared_ptr<platform::canvas::GpuTextField>& title() const { return title_; }
    const std::shared_ptr<EmptyTextField>& input() const { return input_; }
    const std::shared_ptr<BigGoldButton>& submit() const { return submit_; }

    // Stops listening to "Submit" and to the input.
    void dispose() override;

protected:
    void init() override;

private:
    void onChange();
    void onSubmit();
    void onFailed();

    std::shared_ptr<platform::display::Sprite> group_;
    std::shared_ptr<platform::canvas::GpuTextField> title_;
    std::shared_ptr<EmptyTextField> input_;
    std::shared_ptr<BigGoldButton> submit_;
    platform::core::ListenerId submitListener_ = 0;
    platform::core::ListenerId changeListener_ = 0;
};

}  // namespace zelvo
